#include "app/Modules/Profile/View/ProfileViewController.h"

#include "app/Modules/Tabbar/View/OpenLeftMenu.h"

namespace plenwick {

ProfileViewController::ProfileViewController() = default;
ProfileViewController::~ProfileViewController() = default;

void ProfileViewController::menuTapped()
{
    openLeftMenu();
}

}
