// TabbarNavigationViewController.h - the navigation stack of one tab.
#pragma once

#include "platform/ui/NavigationController.h"

#include <memory>
#include <vector>

namespace plenwick {

/// One tab's stack. A screen pushed above the tab's root covers the tab bar unless it keeps the
/// tabbed chrome (`ShowsFloatingButton`); after each change of the stack the floating transact
/// button follows the screens now on it (`applyFloatingButtonRule`).
class TabbarNavigationViewController : public ui::NavigationController {
public:
    TabbarNavigationViewController();
    ~TabbarNavigationViewController() override;

    void pushViewController(std::shared_ptr<ui::ViewController> viewController, bool animated) override;
    std::shared_ptr<ui::ViewController> popViewController(bool animated) override;
    std::vector<std::shared_ptr<ui::ViewController>> popToRootViewController(bool animated) override;
    std::vector<std::shared_ptr<ui::ViewController>> popToViewController(ui::ViewController* viewController, bool animated) override;
    void setViewControllers(std::vector<std::shared_ptr<ui::ViewController>> viewControllers, bool animated) override;
};

}
