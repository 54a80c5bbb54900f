// CancelAction.h - how a transaction flow (or the new-folio wizard) is cancelled and left.
#pragma once

#include <memory>
#include <string>

namespace ui {
class ViewController;
}

namespace plenwick {

/// What the transaction flows ask before they are left.
inline constexpr char const* cancelTransactionMessage = "Are you sure you want to cancel the Transaction?";

/// Adopted by the first screens of the transaction flows and by the new-folio wizard; every
/// adopter (a view controller) shares the one behaviour.
class CancelAction {
public:
    /// Asks `message` (localised, no title) with "YES" and "NO". "YES" installs the signed-in
    /// tabs when a signed-in investor has none yet (a first sign-in's folio creation,
    /// `enterSignedInArea`), else pops the screen from its stack (back to the chooser, or to the
    /// folio-option screen; signed out, to the screen beneath).
    void cancelTapped(std::string const& message);

protected:
    virtual ~CancelAction();
};

/// Leaves the whole flow `screen` is in for where it was opened (a review's cancel, the end of a
/// payment): a flow shown modally has its navigation controller dismissed, animated, so that the
/// tab or the holding's list beneath shows again; a pushed one shows the floating transact button
/// and pops its stack to the root, animated. The selected tab stays; only Home goes to the home
/// tab (HomeAction.h). Without the signed-in tabs (a first sign-in's flows, pushed on the sign-in
/// stack) a signed-in investor gets them, on the home tab (`enterSignedInArea`); signed out, the
/// flow's own stack is left in the same way. Nothing without a navigation controller.
void leaveFlow(ui::ViewController& screen);

/// `cancelTransactionMessage` with "YES" (`leaveFlow`) and "NO"; the alert holds the screen weakly.
void askToLeaveFlow(std::shared_ptr<ui::ViewController> const& screen);

}
