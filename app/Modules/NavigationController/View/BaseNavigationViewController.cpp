/*
 * A signed-in stack that finds the tab bar controller at its root when the view loads, and applies
 * the floating button rule on appearing.
 */
#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"

#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "app/Shell/FloatingButtonRule.h"

namespace plenwick {

BaseNavigationViewController::BaseNavigationViewController() = default;
BaseNavigationViewController::~BaseNavigationViewController() = default;

void BaseNavigationViewController::viewDidLoad()
{
    SignedInStack::viewDidLoad();
    // Looked up only here; a root of another type leaves tabbarVC null.
    if (!viewControllers().empty())
        tabbarVC = dynamic_cast<TabBarViewController*>(viewControllers().front().get());
}

void BaseNavigationViewController::viewWillAppear(bool animated)
{
    SignedInStack::viewWillAppear(animated);
    // Appearing need not change the stack, so the overrides in SignedInStack can't be relied on
    // here.
    applyFloatingButtonRule();
}

void BaseNavigationViewController::leftWillOpen() { }

void BaseNavigationViewController::leftDidClose() { }

}
