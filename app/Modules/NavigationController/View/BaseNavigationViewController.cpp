#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"

#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "app/Shell/FloatingButtonRule.h"

namespace plenwick {

BaseNavigationViewController::BaseNavigationViewController() = default;
BaseNavigationViewController::~BaseNavigationViewController() = default;

void BaseNavigationViewController::viewDidLoad()
{
    ui::NavigationController::viewDidLoad();
    if (!viewControllers().empty())
        tabbarVC = dynamic_cast<TabBarViewController*>(viewControllers().front().get());
}

void BaseNavigationViewController::viewWillAppear(bool animated)
{
    ui::NavigationController::viewWillAppear(animated);
    applyFloatingButtonRule();
}

void BaseNavigationViewController::pushViewController(std::shared_ptr<ui::ViewController> viewController, bool animated)
{
    ui::NavigationController::pushViewController(std::move(viewController), animated);
    applyFloatingButtonRule();
}

std::shared_ptr<ui::ViewController> BaseNavigationViewController::popViewController(bool animated)
{
    auto popped = ui::NavigationController::popViewController(animated);
    applyFloatingButtonRule();
    return popped;
}

std::vector<std::shared_ptr<ui::ViewController>> BaseNavigationViewController::popToRootViewController(bool animated)
{
    auto popped = ui::NavigationController::popToRootViewController(animated);
    applyFloatingButtonRule();
    return popped;
}

void BaseNavigationViewController::leftWillOpen() { }

void BaseNavigationViewController::leftDidClose() { }

}
