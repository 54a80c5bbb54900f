#include "app/Modules/LoginAndRegistration/View/UnlockUserIDViewController.h"

namespace plenwick {

UnlockUserIDViewController::UnlockUserIDViewController() = default;
UnlockUserIDViewController::~UnlockUserIDViewController() = default;

void UnlockUserIDViewController::cancelTapped()
{
    // Closes the whole flow: the navigation stack presented over the login screen.
    dismiss(true);
}

}
