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

/// The one step into the signed-in area from the exits of a flow (a cancel, Home, a flow's
/// end): while there are no signed-in tabs yet (a first sign-in's flows lie on the sign-in
/// stack) and an investor is signed in, installs them (`installTabbedRoot`) and returns true.
/// With the tabs already there, or signed out, installs nothing and returns false: the caller
/// leaves by the screen's own stack.
bool enterSignedInArea();

}
