// HomeAction.h - how a transaction flow returns to the home tab (or the history tab) at once.
#pragma once

namespace ui {
class ViewController;
}

namespace plenwick {

/// Adopted by the screens of the transaction flows; every adopter (a view controller) shares
/// the one behaviour.
class HomeAction {
public:
    /// Shows the floating transact button and returns to the home tab, without asking: a flow
    /// shown modally (from the chooser) is dismissed without animation, then the signed-in
    /// stack and the home tab are reset and the home tab selected; a flow pushed on the
    /// signed-in area pops its stack to the root (animated) and the home tab is selected.
    /// Without the signed-in stack and its tabs, installs the signed-in root instead.
    void homeTapped();

protected:
    virtual ~HomeAction();
};

/// The one way a flow leaves for the tabs (Home, and the end of a flow): `homeTapped` for any
/// screen, whether or not it adopts `HomeAction`.
void leaveFlowForHomeTab(ui::ViewController& screen);

/// Leaves the flow `screen` is in for the transaction history tab, as `homeTapped` leaves it for
/// the home tab (the floating button shows again; a modal flow is dismissed, a pushed one pops
/// to its root). Nothing without the signed-in tabs.
void openTransactionHistory(ui::ViewController& screen);

}
