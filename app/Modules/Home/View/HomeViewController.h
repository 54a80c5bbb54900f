// HomeViewController.h - the home tab: the greeting and six shortcut tiles.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

namespace plenwick {

/// Greets the investor by the profile held when the view loads (not refreshed later) and opens
/// each tile's screen on the home tab's stack. Fetches nothing itself.
class HomeViewController : public ui::ViewController {
public:
    HomeViewController();
    ~HomeViewController() override;

    ui::Outlet<ui::Label> nameLabel { this, "nameLabel" };

    /// Sets the greeting from the shared profile; empty without one.
    void viewDidLoad() override;

    /// Opens the side menu.
    void menuTapped();
    void notificationsButtonTapped();
    /// The tile's tag (0 to 5) says which screen it opens; another tag does nothing.
    void homeWidgetTapped(ui::View& sender);

    static constexpr int numberOfTiles = 6;
};

}
