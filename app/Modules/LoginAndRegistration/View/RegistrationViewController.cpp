#include "app/Modules/LoginAndRegistration/View/RegistrationViewController.h"

#include "platform/ui/NavigationController.h"

namespace plenwick {

RegistrationViewController::RegistrationViewController() = default;
RegistrationViewController::~RegistrationViewController() = default;

void RegistrationViewController::homeTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
