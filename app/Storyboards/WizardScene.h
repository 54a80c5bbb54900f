// WizardScene.h - the layout every transaction wizard's scene shares.
#pragma once

#include <functional>
#include <string>

namespace ui {
class Button;
class Label;
class SceneBuilder;
class ScrollView;
class View;
struct Rect;
}

namespace plenwick {

class CustomTextField;
class DarkContentLabel;
class WizardPageHost;

/// Lays out a wizard scene around its pages: the dark header (Cancel, `title`, Home, wired to
/// the host's cancel and home actions), the page area between header and bar (filled by the
/// host's page container when its view loads), and the bottom bar with Save on the left and
/// Previous | Next on the right (Previous hidden and Next across the bar until the host binds).
/// Sets every outlet of `WizardPageHost`; returns the title label.
ui::Label* layoutWizardScene(WizardPageHost& host, ui::SceneBuilder& b, std::string const& title);

/// A wizard page's text field with its placeholder. A frame laid out for the wide phone is
/// narrowed to keep the margin inside `parent` (the page when nullptr).
CustomTextField* pageField(ui::SceneBuilder& b, std::string name, std::string placeholder, ui::Rect frame,
    ui::View* parent = nullptr);
/// A wizard page's text field across the page (or `parent`) between the margins, at `y`.
CustomTextField* pageField(ui::SceneBuilder& b, std::string name, std::string placeholder, double y,
    ui::View* parent = nullptr);
/// The room an amount's words share with its field's warning: two lines of the words, more than
/// the warning takes for up to two of its smaller lines (`CustomTextField::warningHeight`).
inline constexpr double amountWordsHeight = 34;
/// An amount's words under `field`, `height` high from where its warning starts, from `left`
/// across `width` of `parent` (the page when nullptr): the words and the warning take turns in
/// that room (`FormRows::shareWarningRoom`), so the row that follows, laid `FormRows::gap` under
/// it, stays put as one gives way to the other.
DarkContentLabel* amountWordsRow(ui::SceneBuilder& b, std::string name, CustomTextField& field, double left, double width,
    double height, ui::View* parent = nullptr);
/// Puts `words` (a scheme's full name under its field) at the top of `field`'s warning room, where
/// the two take turns: nothing moves as one gives way to the other.
void wordsInWarningRoom(CustomTextField& field, ui::Label& words);
/// Where the row under `field` (in its container) starts: past the room its warning keeps, and
/// the gap after it, so that nothing moves as the warning comes and goes.
double belowWarningRoom(CustomTextField const& field);
/// Where the field under `field` starts: past its warning's room, with the caption floating over
/// the field below.
double nextFieldTop(CustomTextField const& field);
/// Column `column` of `columns` equal ones between the margins of the page (or `parent`), at `y`.
ui::Rect pageColumn(ui::SceneBuilder& b, double y, int column = 0, int columns = 1, ui::View* parent = nullptr,
    double height = 44);
/// A wizard page's radio choice: "○" before the title, "●" when selected; the frame is narrowed
/// as `pageField`'s.
ui::Button* pageChoiceButton(ui::SceneBuilder& b, std::string name, std::string const& title, ui::Rect frame,
    ui::View* parent = nullptr);

/// The height a wizard's page gets between the header and the bottom bar, on this phone.
double wizardPageHeight(ui::SceneBuilder& b);
/// A scroll view across a wizard page; a drag ends editing. Lay the page's views into it, then
/// end its content at the lowest of them (`scenes::endContentAtLowestRow`). It keeps no room for
/// the keyboard: the keyboard manager lends the scroll view what an edited field needs.
ui::ScrollView* wizardPageScrollView(ui::SceneBuilder& b);
/// A scroll view from `top` to the foot of a whole screen, as `wizardPageScrollView`.
ui::ScrollView* pageScrollView(ui::SceneBuilder& b, double top);
/// A bottom bar "bottomView" across the foot of the screen (89 high: Save above, the action below).
ui::View* bottomBar(ui::SceneBuilder& b);

/// The header of the screens after a wizard (reviews, payment): Back on the left, `title`, and
/// Cancel on the right (none when `cancel` is empty), over a white scene.
void backCancelHeader(ui::SceneBuilder& b, std::string const& title, std::function<void()> back, std::function<void()> cancel);
/// The header of a wizard's first screen: Cancel on the left, `title`, Home on the right; returns
/// the title label.
ui::Label* cancelHomeHeader(ui::SceneBuilder& b, std::string const& title, std::function<void()> cancel,
    std::function<void()> home);

}
