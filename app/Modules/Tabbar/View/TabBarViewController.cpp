#include "app/Modules/Tabbar/View/TabBarViewController.h"

#include "platform/ui/View.h"

namespace plenwick {

TabBarViewController::TabBarViewController() = default;

TabBarViewController::~TabBarViewController()
{
    if (fab)
        fab->removeFromSuperview();
}

}
