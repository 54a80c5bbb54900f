/*
 * Starts a test as a signed-in investor and finds the parts of the tabbed root. The lookups build
 * on one another, base() to tabs() to tab(), and a missing link yields null, so they can be asked
 * before installTabs() has run.
 */
#include "tests/support/SignedInShell.h"

namespace test {

SignedInShell::SignedInShell()
{
    // The manager is shared by the whole process, so it is cleared here and again in the
    // destructor to keep profiles from crossing between tests.
    plenwick::ProfileSharedManager::shared().clear();
    plenwick::ZORVUserDefault::saveOnBoardingState();
    plenwick::ZORVUserDefault::saveAppState("sessionActive");
    shell.signIn("TOKEN", "REFRESH");
    shell.delegate->window = window;
    window->makeKeyAndVisible();
}

SignedInShell::~SignedInShell()
{
    plenwick::ProfileSharedManager::shared().clear();
}

void SignedInShell::installTabs()
{
    plenwick::installTabbedRoot();
    shell.clock.runUntilIdle();
}

services::SideMenuController* SignedInShell::drawer() const
{
    return dynamic_cast<services::SideMenuController*>(window->rootViewController());
}

plenwick::BaseNavigationViewController* SignedInShell::base() const
{
    return shell.delegate->baseNavController.get();
}

plenwick::TabBarViewController* SignedInShell::tabs() const
{
    auto* stack = base();
    // The tab bar is the stack's first controller, so it is still found when other screens are
    // pushed above it.
    return stack && !stack->viewControllers().empty()
        ? dynamic_cast<plenwick::TabBarViewController*>(stack->viewControllers().front().get())
        : nullptr;
}

plenwick::TabbarNavigationViewController* SignedInShell::tab(size_t index) const
{
    auto* bar = tabs();
    return bar && index < bar->viewControllers().size()
        ? dynamic_cast<plenwick::TabbarNavigationViewController*>(bar->viewControllers()[index].get())
        : nullptr;
}

double SignedInShell::fabAlpha() const
{
    auto* bar = tabs();
    // -1 lies outside the 0 to 1 range of an alpha, which tells a missing button from one faded
    // out to 0.
    return bar && bar->fab ? bar->fab->alpha() : -1;
}

void SignedInShell::push(size_t tabIndex, std::shared_ptr<ui::ViewController> screen)
{
    // Needs installTabs() first and a valid index: the result of tab() is used without a null
    // check.
    tab(tabIndex)->pushViewController(std::move(screen), true);
    shell.clock.runUntilIdle();
}

}
