#include "app/Shell/ShellServices.h"

#include "app/AppDelegate.h"
#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "platform/services/SideMenuController.h"

namespace plenwick {

void setFloatingButtonShown(bool shown)
{
    if (auto* appDelegate = AppDelegate::shared())
        shown ? appDelegate->showFabIcon() : appDelegate->hideFabIcon();
}

void openSideMenu()
{
    if (auto* appDelegate = AppDelegate::shared(); appDelegate && appDelegate->drawerController)
        appDelegate->drawerController->openLeftMenu();
}

void closeSideMenu()
{
    if (auto* appDelegate = AppDelegate::shared(); appDelegate && appDelegate->drawerController)
        appDelegate->drawerController->closeLeftMenu();
}

BaseNavigationViewController* signedInStack()
{
    auto* appDelegate = AppDelegate::shared();
    return appDelegate ? appDelegate->baseNavController.get() : nullptr;
}

void pushOnShellStack(std::shared_ptr<ui::ViewController> screen)
{
    auto* appDelegate = AppDelegate::shared();
    if (!appDelegate)
        return;
    if (appDelegate->baseNavController)
        appDelegate->baseNavController->pushViewController(std::move(screen), true);
    else if (appDelegate->navController)
        appDelegate->navController->pushViewController(std::move(screen), true);
}

void logOutLocally()
{
    if (auto* appDelegate = AppDelegate::shared())
        appDelegate->logOutFromApp();
}

void showFirstRoot()
{
    if (auto* appDelegate = AppDelegate::shared())
        appDelegate->setRootViewController(AppState::initialState);
}

}
