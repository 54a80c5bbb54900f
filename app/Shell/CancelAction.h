// CancelAction.h - how a transaction flow (or the new-folio wizard) is cancelled.
#pragma once

#include <string>

namespace plenwick {

/// What the transaction flows ask before they are left.
inline constexpr char const* cancelTransactionMessage = "Are you sure you want to cancel the Transaction?";

/// Adopted by the first screens of the transaction flows and by the new-folio wizard; every
/// adopter (a view controller) shares the one behaviour.
class CancelAction {
public:
    /// Asks `message` (localised, no title) with "YES" and "NO". "YES" pops the screen from its
    /// stack while the signed-in stack exists (back to the chooser, or to the folio-option
    /// screen), else installs the signed-in root (a first sign-in's folio creation).
    void cancelTapped(std::string const& message);

protected:
    virtual ~CancelAction();
};

}
