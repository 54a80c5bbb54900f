// KeyboardManager.h - the app-wide keyboard manager's settings.
#pragma once

#include "platform/ui/Font.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ui {
class Label;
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
/// keeps the settings the app gives it, for the presenter and for tests, and keeps what is typed
/// in sight: while a field or text view edits, the nearest scroll view around it scrolls so that
/// the field with what it shows around itself (its caption, its warning), the texts its editing
/// changed in that scroll view (a warning under the form, the amount in words) and, while the
/// form's last field edits, the form's end (its own action, such as Proceed) stand clear of the
/// keyboard's parts and of the bars drawn over that scroll view (a bottom bar, the tab bar). What
/// does not fit gives way to the field, nearest first. The scroll view's bottom inset is
/// lengthened while the editing lasts by what the form's end needs to come up, no more. The rule
/// runs when a field starts editing, again whenever its editing changes a text, and once more
/// when the keyboard goes, so that what the editing raised is in sight without the keyboard too.
/// Defaults are the component's own. Main thread only.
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

    /// Keeps `responder` and what goes with it in sight as described above, now (the manager does
    /// it on the turn of the main queue after a field starts editing, once its editing events
    /// have moved what they move and the layout pass has run).
    void scrollIntoSight(ui::View& responder);
    /// Gives back the inset lent to a scroll view for editing and the place of the controls kept
    /// above the keyboard, once no field in them edits, then shows what the editing raised.
    void editingEnded();

    /// Scrolls the nearest scroll view around `part` so that it shows clear of the bars drawn
    /// over that scroll view and of the keyboard's parts: for a row a page shows after a reply.
    /// Moves nothing when it is in sight already or shows in no scroll view.
    void bringIntoSight(ui::View& part);

    /// `control`, at the foot of its screen outside the scroll view of its form (a Submit bar),
    /// stands above the keyboard's parts while a field of that screen edits, the scroll views
    /// beside it cut at its top, and goes back to its place when the editing ends. Held weakly:
    /// a control that goes is forgotten.
    void keepAboveKeyboard(ui::View& control);

    /// Back to the defaults (a test's fresh start).
    void reset();

private:
    KeyboardManager() = default;
    void keepInSight(ui::View& field, ui::ScrollView& scroll, double covered, bool lend);
    void giveBackInset();
    void liftControls(ui::View& field, double screenBottom);
    void lowerControls();
    /// Reads the texts of `scroll`'s labels; with `raise`, the ones that changed since the last
    /// reading and show a text join what the editing raised. Returns whether any changed.
    bool readTexts(ui::ScrollView& scroll, bool raise);
    /// Where the field, the form's end and what the editing raised stand in the form.
    std::vector<double> shapeOf(ui::View& field, ui::ScrollView& scroll) const;
    void noticeChanges();

    std::weak_ptr<ui::ScrollView> lentTo_;
    double lentInset_ = 0;

    // The field being edited (until the keyboard has gone), its scroll view, the texts of that
    // scroll view's labels as last read, and the labels its editing raised.
    std::weak_ptr<ui::View> edited_;
    std::weak_ptr<ui::ScrollView> watched_;
    std::unordered_map<ui::Label const*, std::string> texts_;
    std::vector<std::weak_ptr<ui::Label>> raised_;
    std::string typed_;
    std::vector<double> shape_;
    bool recheckQueued_ = false;

    std::vector<std::weak_ptr<ui::View>> keptAbove_;
    std::vector<std::pair<std::weak_ptr<ui::View>, double>> lifted_;
    std::vector<std::pair<std::weak_ptr<ui::ScrollView>, double>> cut_;
};

}
