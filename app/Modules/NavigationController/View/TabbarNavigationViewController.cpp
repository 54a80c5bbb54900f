#include "app/Modules/NavigationController/View/TabbarNavigationViewController.h"

#include "app/Modules/Tabbar/View/TabBarViewController.h"

namespace plenwick {

TabbarNavigationViewController::TabbarNavigationViewController() = default;
TabbarNavigationViewController::~TabbarNavigationViewController() = default;

std::shared_ptr<ui::ViewController> TabbarNavigationViewController::popViewController(bool animated)
{
    if (viewControllers().size() == 2) {
        if (auto* tabs = dynamic_cast<TabBarViewController*>(parent()); tabs && tabs->fab)
            tabs->fab->setAlpha(1.0);
    }
    return ui::NavigationController::popViewController(animated);
}

}
