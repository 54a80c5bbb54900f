/*
 * Builds the signed-in area and makes it the window's root. `installTabbedRoot` does the work and
 * `tabView` forwards to it; `enterSignedInArea` runs it only when an investor is signed in and has
 * no tabs yet. The result is kept in the delegate, where `signedInTabs` finds it.
 */
#include "app/Shell/TabInitializer.h"

#include "app/AppDelegate.h"
#include "app/Helper/HostedServices/FirebaseManager.h"
#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "app/Modules/Tabbar/View/LeftMenuViewController.h"
#include "app/Shell/ShellServices.h"
#include "app/Shell/SignedInDrawer.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/ui/Window.h"

namespace plenwick {

TabInitializer::~TabInitializer() = default;

void TabInitializer::tabView()
{
    installTabbedRoot();
}

void installTabbedRoot()
{
    auto* appDelegate = AppDelegate::shared();
    if (!appDelegate)
        return;
    auto leftMenu = instantiate<LeftMenuViewController>(AppStoryboard::tabBar);
    auto base = instantiate<BaseNavigationViewController>(AppStoryboard::tabBar);
    // Both scenes are made before anything is changed, so a missing one leaves the present stacks
    // and root as they were.
    if (!leftMenu || !base)
        return;
    services::SideMenuOptions::contentViewScale = 1.0;
    auto drawer = std::make_shared<SignedInDrawer>(base, std::move(leftMenu));
    drawer->automaticallyAdjustsScrollViewInsets = true;
    drawer->delegate = base;
    appDelegate->dropSignedInStack();
    appDelegate->baseNavController = base;
    appDelegate->navController.reset();
    appDelegate->drawerController = drawer;
    auto& window = appDelegate->window;
    // The maintenance page stays until the operators clear the flag.
    if (!window || FirebaseManager::isUnderMaintenance())
        return;
    std::shared_ptr<ui::ViewController> oldRoot;
    if (auto* root = window->rootViewController())
        oldRoot = root->shared_from_this();
    window->setRootViewController(drawer);
    if (oldRoot)
        dispatch::MainQueue::main().async([oldRoot]() mutable { oldRoot.reset(); });
}

bool enterSignedInArea()
{
    if (signedInTabs() || !isSignedIn())
        return false;
    installTabbedRoot();
    // Asked again, because the installation may have stopped early. During maintenance this can be
    // true while the window keeps its old root, since the stack is stored before that check.
    return signedInTabs() != nullptr;
}

}
