// KeyboardManager.h - the app-wide keyboard manager's settings.
#pragma once

#include "platform/ui/Font.h"

#include <functional>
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
/// in sight, on every screen without page code, by one rule for the keyboard and a wheel (a field's
/// input view) alike: while a field or text view edits,
/// - each bar of the page's action standing at the foot of a view around the field, outside its
///   form (a wizard's bar, a sheet's Done, a Submit under a form), rides above the keyboard's
///   parts, the form beside it cut at its top;
/// - the nearest scroll view around the field scrolls by the least that brings the field with
///   what it shows around itself (its caption, its warning) and the texts its typing changed in
///   that scroll view (a warning under the form, the amount in words; as far as they fit with
///   it, nearest first) clear of the keyboard's parts and of the bars drawn over that scroll view
///   (a header, a bottom bar, the tab bar); nothing else (not the form's next action), so the
///   page moves no farther than its field needs, and not at all where that stands in sight;
/// - the scroll view's bottom inset is lengthened while the editing lasts by what that needs and
///   by what every field of the form, its lowest too, and a plain form's last shown part need to
///   scroll clear of the keyboard's parts (and, while a bar rides over the keyboard or a wheel,
///   by all they cover of it), so that the investor can scroll any field into sight and tap it;
///   a plain form its own layout makes shorter under the investor's finger (a rule that went)
///   keeps its place on lent room;
/// - a wizard's page no scroll view holds moves up inside its cut container as far as the same
///   rule needs, never below its own place.
/// The rule runs when a field starts editing, again whenever its editing changes a text, and
/// once more when the keyboard goes; then everything lifted, cut, lent or moved goes back, and the
/// page rests where what the editing raised shows whole without the keyboard, clear of the bars,
/// as far as it fits with the field: the texts its typing or its end changed and, where a bar
/// would cut it, the texts under its lowest field, above the action under them, when they changed,
/// came or were shown again by the page while the keyboard was up. A rule the page named
/// (`nameRule`: what its fields add up to, a limit they meet) that now holds the form's action
/// back comes whole at rest whichever field edited, before the field: the editing is over, and it
/// says why the form cannot go on; one that holds nothing back moves nothing, then or while the
/// keyboard is up. A caption is never named: one that only stood there moves nothing with nothing
/// typed.
///
/// An alert or a sheet presented over the field takes its keyboard away while the field stays
/// edited: meanwhile everything lifted, cut, lent or moved goes back as when the keyboard goes (the
/// page stands at rest under the cover), and the rule runs again once the cover has gone and the
/// keyboard is back.
///
/// Its toolbar moves the editing between the fields of the page in reading order (previous,
/// next) and ends it (Done); a field with a toolbar of its own shows that one instead. Defaults
/// are the component's own. Main thread only.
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

    /// Names `rule` as the own rule of the form that holds it (a sum, a maximum, a limit the form
    /// shows apart from its fields' warnings); `holdsAction` tells whether it now holds the form's
    /// action back (keeps its Next, Save or Proceed grey). Whenever the keyboard goes from any
    /// field of that form, the rule, shown, showing text and holding the action, comes whole into
    /// sight above the bars, and the field with it as far as it fits; a rule that holds nothing
    /// back moves nothing. The answer decides only that, never the action itself: a page answers
    /// false for words that stand while the action is grey for another reason (nothing chosen
    /// yet for them to judge), so that they move nothing. Held weakly; a page names its rules as
    /// its view loads, and the names outlive `reset`.
    void nameRule(ui::Label& rule, std::function<bool()> holdsAction);
    /// Whether a page named `rule` as its form's own rule.
    bool isNamedRule(ui::Label const& rule) const;

    /// Scrolls the nearest scroll view around `part` so that it shows clear of the bars drawn
    /// over that scroll view and of the keyboard's parts: for a row a page shows after a reply.
    /// Moves nothing when it is in sight already or shows in no scroll view.
    void bringIntoSight(ui::View& part);

    /// Whether this manager's toolbar shows over the keyboard while `responder` edits: the manager
    /// and its toolbar are on, and the responder has no accessory view of its own.
    bool showsToolbar(ui::View& responder) const;
    /// The fields the toolbar moves between while `responder` edits: the text fields and text
    /// views of its page (the view of the nearest controller around it) a person can edit (shown,
    /// enabled, taking touches, not clipped away; covered or not: a list cut short under a bar
    /// riding over the keyboard or a wheel keeps the rows it covers, but a list's rows scrolled out
    /// of its frame, above or below, are not laid out and not among them), in reading order: by their
    /// place on the screen, top to bottom, then left to right. The responder itself is always
    /// among them.
    std::vector<ui::View*> toolbarFields(ui::View& responder) const;
    /// Whether the toolbar offers previous (next) while `responder` edits: a field before (after)
    /// it in that order. Past the form's ends the button shows disabled.
    bool canGoPrevious(ui::View& responder) const;
    bool canGoNext(ui::View& responder) const;
    /// The toolbar's previous (next): the field before (after) `responder` starts editing, and the
    /// rule above brings it into sight. False when there is none or it refuses to edit (its
    /// delegate says no): the editing stays where it was.
    bool goPrevious(ui::View& responder);
    bool goNext(ui::View& responder);

    /// Back to the defaults (a test's fresh start).
    void reset();

private:
    KeyboardManager() = default;
    /// With `first`, what must show whole before the field (at rest, the rules holding the form's
    /// action).
    void keepInSight(ui::View& field, ui::View& form, double covered, bool lend, std::vector<ui::Label*> const& first = {});
    void keepInScroll(ui::ScrollView& scroll, double delta, double bottom, bool lend);
    void giveBackInset();
    void liftControls(ui::View& field, double screenBottom);
    void lift(ui::View& bar, ui::View& holder, ui::View& field, double screenBottom);
    void lowerControls();
    void shiftScreen(ui::View& mover, double delta);
    void lowerScreen();
    /// Reads the texts of `scroll`'s labels; with `raise`, the ones that changed since the last
    /// reading and show a text join what the editing raised. Returns whether any changed.
    bool readTexts(ui::View& scroll, bool raise);
    /// Where the field, the form's end and what the editing raised stand in the form.
    std::vector<double> shapeOf(ui::View& field, ui::View& form) const;
    void noticeChanges();
    /// Whether the keyboard of `responder` is up now: an alert or a sheet presented over it takes
    /// it away.
    static bool keyboardShown(ui::View& responder);
    /// Puts everything lifted, cut, lent or moved back where it rests.
    void restPage();
    /// Runs the rule again once the edited field's keyboard went under a cover, or came back from
    /// under one.
    void followCover();
    /// Runs the rule again for the field it last ran for, once, on a turn of its own.
    void queueRecheck();
    bool move(ui::View& responder, int step);
    /// After the keyboard went: rests `form` where its named rules holding its action show whole,
    /// and what the typing raised and its other rules as far as they fit with `field`.
    void restShowingRaised(ui::View& field, ui::View& form);
    /// The rules pages named that `form` holds, shown with a text, outside `field`, that hold its
    /// action back.
    std::vector<ui::Label*> namedRulesOf(ui::View& field, ui::View& form) const;
    /// Whether `label` is a named rule that holds nothing back now: it moves nothing.
    bool holdsNothing(ui::Label const& label) const;

    std::weak_ptr<ui::ScrollView> lentTo_;
    double lentInset_ = 0;

    // The field being edited (until the keyboard has gone), its form (its scroll view, or the
    // page that moves), the texts of that form's labels as last read, and the labels its editing
    // raised.
    std::weak_ptr<ui::View> edited_;
    std::weak_ptr<ui::View> watched_;
    std::unordered_map<ui::Label const*, std::string> texts_;
    std::vector<std::weak_ptr<ui::Label>> raised_;
    // The form the keyboard came up for, and its labels' texts then: what changed or appeared
    // since (through any of its fields) may be its rule; what stood there before is not.
    std::weak_ptr<ui::View> restingForm_;
    std::unordered_map<ui::Label const*, std::string> restingTexts_;
    std::unordered_map<ui::Label const*, unsigned long long> restingSets_;
    std::string typed_;
    std::vector<double> shape_;
    // The rules pages named, and whether each holds its form's action back.
    struct NamedRule {
        std::weak_ptr<ui::Label> rule;
        std::function<bool()> holdsAction;
    };
    std::vector<NamedRule> namedRules_;
    bool recheckQueued_ = false;
    // The field the rule last ran for, and whether its keyboard was under a cover then.
    std::weak_ptr<ui::View> keyboardOf_;
    bool covered_ = false;

    // The bars lifted and by how much; the parts cut under them, by how much, and whether they
    // clipped before; the page moved up and by how much.
    std::vector<std::pair<std::weak_ptr<ui::View>, double>> lifted_;
    struct Cut {
        std::weak_ptr<ui::View> part;
        double cut = 0;
        bool clipped = false;
    };
    std::vector<Cut> cut_;
    std::weak_ptr<ui::View> shifted_;
    double shift_ = 0;
};

}
