// FloatingButtonRule.h - which screens of the signed-in area show the floating transact button,
// and which cover the tab bar.
#pragma once

namespace ui {
class ViewController;
}

namespace plenwick {

/// Adopted by the lists pushed on the signed-in stacks that keep the floating transact button
/// and the tab bar (a list the button floats over ends with room for it, below). The tabs' root
/// screens show the button too. Every other screen (a form, a review, a wizard, a text page) hides it,
/// and pushed on a tab's stack covers the tab bar as well: its own bar takes that place.
class ShowsFloatingButton {
protected:
    virtual ~ShowsFloatingButton();
};

/// Whether `screen`, pushed above a root, keeps the button and the tab bar.
bool keepsTabbedChrome(ui::ViewController const& screen);

/// Shows the button when every screen above the root of the signed-in stack on top keeps it
/// (above the tab bar controller: those of the selected tab's stack), else hides it. The
/// containers of the signed-in area apply it on each push, pop and appearance, after each
/// dismissal of what was presented over them (`SignedInDrawer`) and on each tab chosen in code.
/// Where the button shows, every list of the screen under it whose foot lies under the button
/// gets a bottom content inset at least as high as the overlap and a gap (a larger one its scene
/// or the keyboard gave stays), so that its last row, and the controls on it, scroll clear of it.
void applyFloatingButtonRule();

}
