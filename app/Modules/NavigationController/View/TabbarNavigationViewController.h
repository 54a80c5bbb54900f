// TabbarNavigationViewController.h - the navigation stack of one tab.
#pragma once

#include "app/Modules/NavigationController/View/SignedInStack.h"

namespace plenwick {

/// One tab's stack. A screen pushed above the tab's root covers the tab bar unless it keeps the
/// tabbed chrome (`ShowsFloatingButton`).
class TabbarNavigationViewController : public SignedInStack {
public:
    TabbarNavigationViewController();
    ~TabbarNavigationViewController() override;

protected:
    void willStack(ui::ViewController& screen) override;
};

}
