/*
 * Adds a Home button to the shared OTP form. It pops to the first screen of the navigation stack,
 * does nothing without one, and follows the enabled state the form gives its other buttons.
 */
#include "app/Modules/LoginAndRegistration/View/CreateUserIdOtpViewController.h"

#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

CreateUserIdOtpViewController::CreateUserIdOtpViewController() = default;
CreateUserIdOtpViewController::~CreateUserIdOtpViewController() = default;

void CreateUserIdOtpViewController::homeAction()
{
    if (auto* navigation = navigationController())
        navigation->popToRootViewController(true);
}

void CreateUserIdOtpViewController::otherButtonsEnabled(bool enabled)
{
    setSecondaryButton(*homeButton, enabled);
}

}
