#include "app/Modules/LoginAndRegistration/View/CreateUserVerifyViewController.h"

#include "platform/ui/NavigationController.h"

namespace plenwick {

CreateUserVerifyViewController::CreateUserVerifyViewController() = default;
CreateUserVerifyViewController::~CreateUserVerifyViewController() = default;

void CreateUserVerifyViewController::homeTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
