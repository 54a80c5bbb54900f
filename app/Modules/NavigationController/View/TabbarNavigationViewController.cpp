#include "app/Modules/NavigationController/View/TabbarNavigationViewController.h"

#include "app/Shell/FloatingButtonRule.h"

namespace plenwick {

TabbarNavigationViewController::TabbarNavigationViewController() = default;
TabbarNavigationViewController::~TabbarNavigationViewController() = default;

void TabbarNavigationViewController::willStack(ui::ViewController& screen)
{
    // A flow or a form pushed from a tab brings its own bar at the foot: the tab bar would cover it.
    if (!keepsTabbedChrome(screen))
        screen.hidesBottomBarWhenPushed = true;
}

}
