// SignedInShell.h - the app shell of a signed-in investor in a visible window, for screen tests
// of the tabbed area and what it opens.
#pragma once

#include "app/Modules/LoginAndRegistration/ViewModel/ProfileSharedManager.h"
#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "app/Modules/NavigationController/View/TabbarNavigationViewController.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "app/Shell/TabInitializer.h"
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
    SignedInShell();
    ~SignedInShell();

    void installTabs();

    services::SideMenuController* drawer() const;
    plenwick::BaseNavigationViewController* base() const;
    plenwick::TabBarViewController* tabs() const;
    plenwick::TabbarNavigationViewController* tab(size_t index) const;
    double fabAlpha() const;
    /// Pushes on a tab's stack and lets the transition end.
    void push(size_t tabIndex, std::shared_ptr<ui::ViewController> screen);

    AppShellEnvironment shell;
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    ui::testing::Driver driver { *window };
};

}
