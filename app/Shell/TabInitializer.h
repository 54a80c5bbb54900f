// TabInitializer.h - how a screen installs the signed-in root.
#pragma once

namespace plenwick {

/// Adopted by the screens that lead into the signed-in area: the profile fetch, the mapped
/// folios, folio creation and the transaction flows. Every adopter shares the one behaviour.
class TabInitializer {
public:
    /// Makes a new drawer over a new signed-in stack (the tabs and the floating transact
    /// button) with a new side menu, keeps both in the application delegate, forgets the
    /// signed-out stack and makes the drawer the window's root, without animation. The old
    /// root goes on the next turn of the main queue, so that the caller, which it usually holds,
    /// outlives this call. Nothing without an application delegate or the scenes it needs.
    void tabView();

protected:
    virtual ~TabInitializer();
};

/// The same behaviour, for callers that are no adopters.
void installTabbedRoot();

}
