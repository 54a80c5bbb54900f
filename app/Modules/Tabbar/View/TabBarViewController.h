// TabBarViewController.h - the signed-in tabs and their floating transact button.
#pragma once

#include "platform/services/FloatingActionButton.h"
#include "platform/ui/TabBarController.h"

#include <memory>

namespace plenwick {

/// The tab bar controller at the root of the signed-in stack: home (index 0), dashboard,
/// transactions (index 2) and profile. It is its own tab-bar delegate and owns the floating
/// transact button, which floats over the window and opens the transaction-type chooser; the
/// button leaves the window with its tab bar controller, so that no button of a replaced
/// sign-in stays on screen.
class TabBarViewController : public ui::TabBarController,
                             public ui::TabBarControllerDelegate,
                             public services::FloatingActionButtonDelegate {
public:
    TabBarViewController();
    ~TabBarViewController() override;

    /// The floating transact button (shown and hidden by its alpha); none until the view loads.
    std::shared_ptr<services::FloatingActionButton> fab;

    /// Makes itself its own delegate and creates the floating button.
    void viewDidLoad() override;
    /// Shows the floating button, as the screens of the selected tab let it.
    void viewWillAppear(bool animated) override;

    /// Creates the floating button, over the window, shown.
    void setupFab();
    /// Pops the signed-in stack to the tabs (animated); when the home tab is selected, pops it
    /// to its root too (not animated).
    void resetHomeTab();

    /// A tab chosen in code shows the floating button as the screens of that tab let it.
    void setSelectedIndex(int index) override;

    /// A tap on any tab item, the selected one included, returns that tab to its root screen.
    void didSelect(ui::TabBarController& tabBarController, ui::ViewController& viewController) override;
    /// Opens the transaction-type chooser, with every kind of transaction, in a modal stack of
    /// its own without a navigation bar.
    void floatingActionButtonTapped(services::FloatingActionButton& button) override;
};

}
