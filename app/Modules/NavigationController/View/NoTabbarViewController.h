// NoTabbarViewController.h - the base of screens pushed over a tab that cover the tab bar.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// A screen that hides the tab bar while it is on a tab's stack.
class NoTabbarViewController : public ui::ViewController {
public:
    NoTabbarViewController();
    ~NoTabbarViewController() override;

    /// Sets hidesBottomBarWhenPushed.
    void viewDidLoad() override;
};

}
