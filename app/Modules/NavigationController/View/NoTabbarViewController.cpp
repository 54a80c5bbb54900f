#include "app/Modules/NavigationController/View/NoTabbarViewController.h"

#include "app/AppDelegate.h"

namespace plenwick {

NoTabbarViewController::NoTabbarViewController() = default;
NoTabbarViewController::~NoTabbarViewController() = default;

void NoTabbarViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    hidesBottomBarWhenPushed = true;
}

void NoTabbarViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    if (auto* appDelegate = AppDelegate::shared())
        appDelegate->hideFabIcon();
}

}
