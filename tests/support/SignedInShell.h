// SignedInShell.h - the app shell of a signed-in investor in a visible window, for screen tests
// of the tabbed area and what it opens.
#pragma once

#include "app/Helper/TabInitializer.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ProfileSharedManager.h"
#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "app/Modules/NavigationController/View/TabbarNavigationViewController.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "platform/json/Dict.h"
#include "platform/services/SideMenuController.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "tests/support/AppShellEnvironment.h"

#include <memory>

namespace test {

/// A signed-in investor ("sessionActive", a bearer token, onboarding done) and the app's window,
/// shown and key; `installTabs()` puts the tabbed root in it as the profile fetch would.
class SignedInShell {
public:
    SignedInShell()
    {
        plenwick::ProfileSharedManager::shared().clear();
        plenwick::ZORVUserDefault::saveOnBoardingState();
        plenwick::ZORVUserDefault::saveAppState("sessionActive");
        shell.signIn("TOKEN", "REFRESH");
        shell.delegate->window = window;
        window->makeKeyAndVisible();
    }

    ~SignedInShell() { plenwick::ProfileSharedManager::shared().clear(); }

    void installTabs()
    {
        plenwick::installTabbedRoot();
        shell.clock.runUntilIdle();
    }

    services::SideMenuController* drawer() const
    {
        return dynamic_cast<services::SideMenuController*>(window->rootViewController());
    }
    plenwick::BaseNavigationViewController* base() const { return shell.delegate->baseNavController.get(); }
    plenwick::TabBarViewController* tabs() const
    {
        auto* stack = base();
        return stack && !stack->viewControllers().empty()
            ? dynamic_cast<plenwick::TabBarViewController*>(stack->viewControllers().front().get())
            : nullptr;
    }
    plenwick::TabbarNavigationViewController* tab(size_t index) const
    {
        auto* bar = tabs();
        return bar && index < bar->viewControllers().size()
            ? dynamic_cast<plenwick::TabbarNavigationViewController*>(bar->viewControllers()[index].get())
            : nullptr;
    }
    double fabAlpha() const
    {
        auto* bar = tabs();
        return bar && bar->fab ? bar->fab->alpha() : -1;
    }
    /// Pushes on a tab's stack and lets the transition end.
    void push(size_t tabIndex, std::shared_ptr<ui::ViewController> screen)
    {
        tab(tabIndex)->pushViewController(std::move(screen), true);
        shell.clock.runUntilIdle();
    }

    AppShellEnvironment shell;
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    ui::testing::Driver driver { *window };
};

}
