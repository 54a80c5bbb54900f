// NoTabbarViewController.h - the base of screens pushed over a tab that cover the tab bar.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// A screen that hides the tab bar while it is on a tab's stack, and the floating transact
/// button with it: the button floats over the tab bar and would cover the screen's own controls.
class NoTabbarViewController : public ui::ViewController {
public:
    NoTabbarViewController();
    ~NoTabbarViewController() override;

    /// Sets hidesBottomBarWhenPushed.
    void viewDidLoad() override;
};

}
