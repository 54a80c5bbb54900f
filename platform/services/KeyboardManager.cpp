#include "platform/services/KeyboardManager.h"

namespace services {

KeyboardManager& KeyboardManager::shared()
{
    static KeyboardManager manager;
    return manager;
}

}
