#include "app/Modules/LoginAndRegistration/View/ForgotPasswordViewController.h"

namespace plenwick {

ForgotPasswordViewController::ForgotPasswordViewController() = default;
ForgotPasswordViewController::~ForgotPasswordViewController() = default;

void ForgotPasswordViewController::cancelTapped()
{
    // Closes the whole flow: the navigation stack presented over the login screen.
    dismiss(true);
}

}
