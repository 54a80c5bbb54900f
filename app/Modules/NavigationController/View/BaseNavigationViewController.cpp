#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"

#include "app/Modules/Tabbar/View/TabBarViewController.h"

namespace plenwick {

BaseNavigationViewController::BaseNavigationViewController() = default;
BaseNavigationViewController::~BaseNavigationViewController() = default;

void BaseNavigationViewController::viewDidLoad()
{
    ui::NavigationController::viewDidLoad();
    if (!viewControllers().empty())
        tabbarVC = dynamic_cast<TabBarViewController*>(viewControllers().front().get());
}

void BaseNavigationViewController::leftWillOpen() { }

void BaseNavigationViewController::leftDidClose() { }

}
