/*
 * Passes the requests of screens on to the application delegate and its drawer and stacks. The
 * delegate is looked up afresh at each call and not kept, so a call sees the stacks as they are at
 * that moment. `isSignedIn` reads the stored app state instead, so it can be true while
 * `signedInTabs` is still null.
 */
#include "app/Shell/ShellServices.h"

#include "app/AppDelegate.h"
#include "app/Helper/AppState.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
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

// The delegate's `baseNavController` owns the stack. Use the pointer at once and do not store it,
// as `installTabbedRoot` puts a new stack there.
BaseNavigationViewController* signedInStack()
{
    auto* appDelegate = AppDelegate::shared();
    return appDelegate ? appDelegate->baseNavController.get() : nullptr;
}

std::shared_ptr<TabBarViewController> signedInTabs()
{
    auto* stack = signedInStack();
    // `front()` on an empty list is undefined, hence the test. A root of another class becomes
    // null in the cast below.
    if (!stack || stack->viewControllers().empty())
        return nullptr;
    return std::dynamic_pointer_cast<TabBarViewController>(stack->viewControllers().front());
}

bool isSignedIn()
{
    return ZORVUserDefault::getAppState() == rawValue(AppState::sessionActive);
}

void pushOnShellStack(std::shared_ptr<ui::ViewController> screen)
{
    auto* appDelegate = AppDelegate::shared();
    if (!appDelegate)
        return;
    // The signed-in stack wins when both exist. Only one branch runs, so `screen` is moved once.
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
