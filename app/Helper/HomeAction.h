// HomeAction.h - how a transaction flow returns to the home tab at once.
#pragma once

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

}
