// TabbarNavigationViewController.h - the navigation stack of one tab.
#pragma once

#include "platform/ui/NavigationController.h"

#include <memory>

namespace plenwick {

/// One tab's stack. Coming back to the tab's root screen shows the floating transact button
/// again, whatever hid it above.
class TabbarNavigationViewController : public ui::NavigationController {
public:
    TabbarNavigationViewController();
    ~TabbarNavigationViewController() override;

    /// A pop from two controllers (back to the root) inside the tab bar controller shows the
    /// floating button; then pops as every stack does.
    std::shared_ptr<ui::ViewController> popViewController(bool animated) override;
};

}
