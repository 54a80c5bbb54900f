#include "app/Modules/NavigationController/View/TabbarNavigationViewController.h"

#include "app/Shell/FloatingButtonRule.h"

namespace plenwick {

TabbarNavigationViewController::TabbarNavigationViewController() = default;
TabbarNavigationViewController::~TabbarNavigationViewController() = default;

void TabbarNavigationViewController::pushViewController(std::shared_ptr<ui::ViewController> viewController, bool animated)
{
    // A flow or a form pushed from a tab brings its own bar at the foot: the tab bar would cover it.
    if (viewController && !viewControllers().empty() && !keepsTabbedChrome(*viewController))
        viewController->hidesBottomBarWhenPushed = true;
    ui::NavigationController::pushViewController(std::move(viewController), animated);
    applyFloatingButtonRule();
}

std::shared_ptr<ui::ViewController> TabbarNavigationViewController::popViewController(bool animated)
{
    auto popped = ui::NavigationController::popViewController(animated);
    applyFloatingButtonRule();
    return popped;
}

std::vector<std::shared_ptr<ui::ViewController>> TabbarNavigationViewController::popToRootViewController(bool animated)
{
    auto popped = ui::NavigationController::popToRootViewController(animated);
    applyFloatingButtonRule();
    return popped;
}

std::vector<std::shared_ptr<ui::ViewController>> TabbarNavigationViewController::popToViewController(ui::ViewController* viewController,
    bool animated)
{
    auto popped = ui::NavigationController::popToViewController(viewController, animated);
    applyFloatingButtonRule();
    return popped;
}

void TabbarNavigationViewController::setViewControllers(std::vector<std::shared_ptr<ui::ViewController>> viewControllers, bool animated)
{
    for (size_t index = 1; index < viewControllers.size(); ++index) {
        if (viewControllers[index] && !keepsTabbedChrome(*viewControllers[index]))
            viewControllers[index]->hidesBottomBarWhenPushed = true;
    }
    ui::NavigationController::setViewControllers(std::move(viewControllers), animated);
    applyFloatingButtonRule();
}

}
