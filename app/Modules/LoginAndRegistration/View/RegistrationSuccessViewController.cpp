/*
 * Ends registration by popping the navigation stack to its root; outside a navigation controller
 * the button does nothing.
 */
#include "app/Modules/LoginAndRegistration/View/RegistrationSuccessViewController.h"

#include "platform/ui/NavigationController.h"

namespace plenwick {

RegistrationSuccessViewController::RegistrationSuccessViewController() = default;
RegistrationSuccessViewController::~RegistrationSuccessViewController() = default;

void RegistrationSuccessViewController::proceedToLoginAction()
{
    if (auto* navigation = navigationController())
        navigation->popToRootViewController(false);
}

}
