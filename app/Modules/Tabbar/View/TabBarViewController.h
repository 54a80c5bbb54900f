// TabBarViewController.h - the signed-in tabs and their floating transact button.
#pragma once

#include "platform/ui/TabBarController.h"

#include <memory>

namespace plenwick {

/// The tab bar controller at the root of the signed-in stack. It owns the floating transact
/// button, which floats over the window; the button leaves the window with its tab bar
/// controller, so that no button of a replaced sign-in stays on screen.
class TabBarViewController : public ui::TabBarController {
public:
    TabBarViewController();
    ~TabBarViewController() override;

    /// The floating transact button (shown and hidden by its alpha); none until it is made.
    std::shared_ptr<ui::View> fab;
};

}
