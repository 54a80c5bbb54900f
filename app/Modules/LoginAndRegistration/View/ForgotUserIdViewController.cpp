#include "app/Modules/LoginAndRegistration/View/ForgotUserIdViewController.h"

namespace plenwick {

ForgotUserIdViewController::ForgotUserIdViewController() = default;
ForgotUserIdViewController::~ForgotUserIdViewController() = default;

void ForgotUserIdViewController::cancelTapped()
{
    // Closes the whole flow: the navigation stack presented over the login screen.
    dismiss(true);
}

}
