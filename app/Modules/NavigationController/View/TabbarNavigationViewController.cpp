#include "app/Modules/NavigationController/View/TabbarNavigationViewController.h"

#include "app/Modules/Tabbar/View/TabBarViewController.h"

#include <algorithm>

namespace plenwick {

TabbarNavigationViewController::TabbarNavigationViewController() = default;
TabbarNavigationViewController::~TabbarNavigationViewController() = default;

std::shared_ptr<ui::ViewController> TabbarNavigationViewController::popViewController(bool animated)
{
    auto const& stack = viewControllers();
    if (stack.size() == 2) {
        showFloatingButton();
    } else if (stack.size() > 2 && stack.back()->hidesBottomBarWhenPushed) {
        // The tab bar comes back when no screen left above the root covers it.
        bool tabBarReturns = std::none_of(stack.begin() + 1, stack.end() - 1, [](auto const& each) { return each->hidesBottomBarWhenPushed; });
        if (tabBarReturns)
            showFloatingButton();
    }
    return ui::NavigationController::popViewController(animated);
}

std::vector<std::shared_ptr<ui::ViewController>> TabbarNavigationViewController::popToRootViewController(bool animated)
{
    if (viewControllers().size() > 1)
        showFloatingButton();
    return ui::NavigationController::popToRootViewController(animated);
}

void TabbarNavigationViewController::showFloatingButton()
{
    if (auto* tabs = dynamic_cast<TabBarViewController*>(parent()); tabs && tabs->fab)
        tabs->fab->setAlpha(1.0);
}

}
