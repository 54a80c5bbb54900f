#include "app/Helper/ServiceAddresses.h"

#include "platform/store/Bundle.h"

namespace plenwick {

namespace {

std::string setting(char const* key, char const* fallback)
{
    auto value = store::Bundle::main().string(key);
    return value && !value->empty() ? *value : fallback;
}

}

std::string serviceEmailAddress()
{
    return setting("ServiceEmail", "investorcare@zorvmf.example");
}

std::string serviceTollFreeNumber()
{
    return setting("ServiceTollFreeNumber", "18002090000");
}

std::string liveChatPageAddress()
{
    return setting("LiveChatURL", "https://chat.zorvmf.example/popout?property=plenwick-investors");
}

std::string appStorePageAddress()
{
    return setting("AppStoreURL", "https://apps.zorvmf.example/plenwick-investors");
}

}
