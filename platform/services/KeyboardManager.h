// KeyboardManager.h - the app-wide keyboard manager's settings.
#pragma once

#include "platform/ui/Font.h"

#include <memory>

namespace ui {
class ScrollView;
class View;
}

namespace services {

/// What stands in place of the keyboard for an edited field or text view: its input view (a
/// picker) and its accessory view; both empty for other views.
struct KeyboardViews {
    std::shared_ptr<ui::View> inputView;
    std::shared_ptr<ui::View> accessoryView;
};
KeyboardViews keyboardViewsOf(ui::View& responder);

/// Stands in for the keyboard manager component. The keyboard is not drawn here; the manager
/// keeps the settings the app gives it, for the presenter and for tests, and keeps the field
/// being edited in sight: when a field or text view starts editing, the nearest scroll view
/// around it scrolls it clear of the keyboard's parts and of the bars drawn over that scroll
/// view (a bottom bar, the tab bar), its bottom inset lengthened while the editing lasts by what
/// a field near its end needs to come up, no more. Defaults are the component's own. Main thread only.
class KeyboardManager {
public:
    static KeyboardManager& shared();

    /// Whether the manager keeps the edited field clear of the keyboard.
    bool enable = true;
    /// Whether a touch outside the edited field ends editing.
    bool shouldResignOnTouchOutside = false;
    /// Whether a toolbar (previous, next, done) shows above the keyboard.
    bool enableAutoToolbar = true;
    /// The font of the field's placeholder shown in that toolbar.
    ui::Font placeholderFont = ui::Font::boldSystemFont(12);

    /// How high the keyboard's parts stand over the screen's foot while `responder` edits, as the
    /// presenter places them: the field's input view (its natural height, else 216), then its
    /// accessory view (44 unless sized), else this manager's toolbar (44) when it shows one.
    double coveredHeight(ui::View& responder) const;

    /// Scrolls `responder` into sight as described above, now (the manager does it on the turn
    /// of the main queue after a field starts editing, once its editing events have moved what
    /// they move and the layout pass has run).
    void scrollIntoSight(ui::View& responder);
    /// Gives back the inset lent to a scroll view for editing, once no field in it edits.
    void editingEnded();

    /// Back to the defaults (a test's fresh start).
    void reset();

private:
    KeyboardManager() = default;
    void giveBackInset();

    std::weak_ptr<ui::ScrollView> lentTo_;
    double lentInset_ = 0;
};

}
