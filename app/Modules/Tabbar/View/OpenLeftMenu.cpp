/*
 * Opens the drawer's left menu, checking first the application delegate and then its drawer
 * controller.
 */
#include "app/Modules/Tabbar/View/OpenLeftMenu.h"

#include "app/AppDelegate.h"
#include "platform/services/SideMenuController.h"

namespace plenwick {

void openLeftMenu()
{
    if (auto* appDelegate = AppDelegate::shared(); appDelegate && appDelegate->drawerController)
        appDelegate->drawerController->openLeftMenu();
}

}
