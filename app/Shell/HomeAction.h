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
    /// `leaveFlowForHomeTab` on this screen.
    void homeTapped();

protected:
    virtual ~HomeAction();
};

/// Home, for any screen whether or not it adopts `HomeAction` (the flows' Home, the success
/// page's Home and its favourite alert's OK, the first-investment page's Home): shows the
/// floating transact button and returns to the home tab without asking. A flow shown modally
/// (from the chooser) is dismissed without animation, then the signed-in stack and the home tab
/// are reset and the home tab selected; a flow pushed on the signed-in area pops its stack to
/// the root (animated) and the home tab is selected. Without the signed-in tabs, a signed-in
/// investor gets them, on the home tab (`enterSignedInArea`); signed out there is no home tab,
/// and the flow is left as `leaveFlow` leaves it. A flow's cancel leaves elsewhere (`leaveFlow`).
void leaveFlowForHomeTab(ui::ViewController& screen);

/// Leaves the flow `screen` is in as Home does, then shows the transaction history tab at its
/// list, on every status, so that a transaction whose outcome is not known is listed.
void openTransactionHistory(ui::ViewController& screen);

}
