// TabbarNavigationViewController.h - the navigation stack of one tab.
#pragma once

#include "platform/ui/NavigationController.h"

#include <memory>
#include <vector>

namespace plenwick {

/// One tab's stack. Coming back to the tab's root screen shows the floating transact button
/// again, whatever hid it above; so does a back step that brings the tab bar back (the screens
/// that cover the tab bar hide the button).
class TabbarNavigationViewController : public ui::NavigationController {
public:
    TabbarNavigationViewController();
    ~TabbarNavigationViewController() override;

    /// A pop from two controllers (back to the root), or from a screen that covers the tab bar to
    /// one that does not, inside the tab bar controller shows the floating button; then pops as
    /// every stack does.
    std::shared_ptr<ui::ViewController> popViewController(bool animated) override;
    /// Back to the root from a deeper stack shows the floating button, as a pop to it does.
    std::vector<std::shared_ptr<ui::ViewController>> popToRootViewController(bool animated) override;

private:
    void showFloatingButton();
};

}
