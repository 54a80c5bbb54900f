// DashboardViewController.h - the dashboard, root of the second tab.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The dashboard tab's root screen. Its menu button opens the side menu.
class DashboardViewController : public ui::ViewController {
public:
    DashboardViewController();
    ~DashboardViewController() override;

    /// Opens the drawer's left menu; nothing without a drawer.
    void menuTapped();
};

}
