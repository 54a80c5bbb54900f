#include "app/Modules/Dashboard/View/DashboardViewController.h"

#include "app/Modules/Tabbar/View/OpenLeftMenu.h"

namespace plenwick {

DashboardViewController::DashboardViewController() = default;
DashboardViewController::~DashboardViewController() = default;

void DashboardViewController::menuTapped()
{
    openLeftMenu();
}

}
