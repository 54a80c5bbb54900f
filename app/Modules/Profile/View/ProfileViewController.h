// ProfileViewController.h - the investor's profile, root of the fourth tab.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The profile tab's root screen. Its menu button opens the side menu.
class ProfileViewController : public ui::ViewController {
public:
    ProfileViewController();
    ~ProfileViewController() override;

    /// Opens the drawer's left menu; nothing without a drawer.
    void menuTapped();
};

}
