/*
 * Marks a screen, when its view loads, as hiding the tab bar; an override of viewDidLoad must call
 * this one.
 */
#include "app/Modules/NavigationController/View/NoTabbarViewController.h"

namespace plenwick {

NoTabbarViewController::NoTabbarViewController() = default;
NoTabbarViewController::~NoTabbarViewController() = default;

void NoTabbarViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    hidesBottomBarWhenPushed = true;
}

}
