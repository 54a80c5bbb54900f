/*
 * Builds the parts that transaction wizard screens share: headers, a bottom bar, scrolling page
 * areas, and the fields, columns, choices and amount words laid in them. Frames are worked out
 * once from the builder's screen size or the parent's bounds. `layoutWizardScene` hands the main
 * views to the host as it creates them, while the page helpers keep no state and return what they
 * add. A row under a field takes its place from that field's frame, so the field must be laid out
 * first.
 */
#include "app/Storyboards/WizardScene.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/BottomView.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/FormRows.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"
#include "app/Storyboards/FormSceneParts.h"
#include "app/Storyboards/SceneParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace plenwick {

namespace {

// Save takes 40, then comes a gap of 1, and the Previous and Next row takes 48: 40 + 1 + 48 = 89.
// The button frames in `layoutWizardScene` depend on this sum.
constexpr double barHeight = 89;

// Ties the leading edge of `next` to an edge of `to`. `bar` takes over the constraint, so the
// pointer returned owns nothing and is good only while `bar` keeps it.
ui::LayoutConstraint* leading(ui::View* bar, ui::View* next, ui::View* to, ui::LayoutAttribute attribute, bool active)
{
    auto constraint = std::make_shared<ui::LayoutConstraint>(next, ui::LayoutAttribute::Leading, ui::LayoutRelation::Equal,
        to, attribute);
    constraint->setActive(active);
    // Taken before the move below, which leaves `constraint` empty.
    auto* raw = constraint.get();
    bar->addConstraint(std::move(constraint));
    return raw;
}

}

// Shrinks only the width; the origin and height stay as given. In a parent 320 wide, a frame at x
// 100 may be at most 220 less the margin.
ui::Rect fitWidth(ui::SceneBuilder& b, ui::Rect frame, ui::View* parent)
{
    double room = (parent ? parent->bounds().width() : scenes::widthOf(b)) - scenes::margin - frame.origin.x;
    // With no room at all, as in a parent that has no width yet, the frame is left alone instead
    // of getting a zero or negative width.
    if (frame.size.width > room && room > 0)
        frame.size.width = room;
    return frame;
}

CustomTextField* pageField(ui::SceneBuilder& b, std::string name, std::string placeholder, ui::Rect frame, ui::View* parent)
{
    auto* textField = b.add<CustomTextField>(std::move(name), fitWidth(b, frame, parent), parent);
    textField->setPlaceholder(std::move(placeholder));
    return textField;
}

// The single column already ends at the right margin, so the narrowing in the other overload
// changes nothing here.
CustomTextField* pageField(ui::SceneBuilder& b, std::string name, std::string placeholder, double y, ui::View* parent)
{
    return pageField(b, std::move(name), std::move(placeholder), pageColumn(b, y, 0, 1, parent), parent);
}

DarkContentLabel* amountWordsRow(ui::SceneBuilder& b, std::string name, CustomTextField& field, double left, double width,
    double height, ui::View* parent)
{
    // The y of 0 is only a placeholder: `wordsInWarningRoom` sets the real one from the field's
    // frame and keeps the left edge, width and height.
    auto* words = b.add<DarkContentLabel>(std::move(name), { left, 0, width, height }, parent);
    words->setNumberOfLines(0);
    wordsInWarningRoom(field, *words);
    return words;
}

// Reads the field's frame at the time of the call, so give the field its final place before
// calling this.
void wordsInWarningRoom(CustomTextField& field, ui::Label& words)
{
    auto frame = words.frame();
    words.setFrame({ frame.minX(), field.frame().maxY() + CustomTextField::warningTop, frame.width(), frame.height() });
    FormRows::shareWarningRoom(field, words);
}

// Adds the same `warningTop` that `wordsInWarningRoom` starts from, so the two must change
// together or the next row would no longer clear the room.
double belowWarningRoom(CustomTextField const& field)
{
    return field.frame().maxY() + CustomTextField::warningTop + CustomTextField::warningHeight + FormRows::gap;
}

double nextFieldTop(CustomTextField const& field)
{
    return belowWarningRoom(field) + FormRows::captionRise;
}

ui::Rect pageColumn(ui::SceneBuilder& b, double y, int column, int columns, ui::View* parent, double height)
{
    double width = parent ? parent->bounds().width() : scenes::widthOf(b);
    double gap = 8;
    // Rounded down to whole points. With 343 between the margins, two columns get floor((343 - 8)
    // / 2) = 167 each, and the second starts 175 after the margin. The `max` avoids a division by
    // zero.
    double each = std::floor((width - 2 * scenes::margin - gap * (columns - 1)) / std::max(columns, 1));
    return { scenes::margin + column * (each + gap), y, each, height };
}

ui::Button* pageChoiceButton(ui::SceneBuilder& b, std::string name, std::string const& title, ui::Rect frame, ui::View* parent)
{
    auto* button = b.add<ui::Button>(std::move(name), fitWidth(b, frame, parent), parent);
    // The mark is part of the title for each state, so selecting the button swaps the circle
    // without a view of its own.
    button->setTitle("○  " + title, ui::ControlState::Normal);
    button->setTitle("●  " + title, ui::ControlState::Selected);
    button->setTitleColor(AppColors::nearBlack, ui::ControlState::Normal);
    return button;
}

namespace {

// An empty `left` or `right` leaves out that button, but the title's frame stays the same and so
// stays centred.
void darkHeader(ui::SceneBuilder& b, ui::View* header, std::string const& leftName, std::string const& leftTitle,
    std::function<void()> left, std::string const& rightName, std::string const& rightTitle, std::function<void()> right,
    ui::Label* title)
{
    double width = scenes::widthOf(b);
    if (left)
        scenes::barButton(b, header, leftName, leftTitle, { 8, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, std::move(left));
    if (right)
        scenes::barButton(b, header, rightName, rightTitle, { width - 80, 44, 72, 44 })
            ->addTarget(ui::ControlEvent::TouchUpInside, std::move(right));
    // 88 is the button's inset of 8, its width of 72 and a gap of 8. On a screen 375 wide the
    // title runs from 88 to 287 and the right button starts at 295.
    title->setFrame({ 88, 44, width - 176, 44 });
}

NavHeaderView* headerBar(ui::SceneBuilder& b, std::string name)
{
    return b.add<NavHeaderView>(std::move(name), { 0, 0, scenes::widthOf(b), scenes::headerHeight });
}

}

ui::View* bottomBar(ui::SceneBuilder& b)
{
    double width = scenes::widthOf(b);
    return b.add<ui::View>("bottomView", { 0, scenes::heightOf(b) - barHeight, width, barHeight });
}

double wizardPageHeight(ui::SceneBuilder& b)
{
    return scenes::heightOf(b) - scenes::headerHeight - barHeight;
}

ui::ScrollView* pageScrollView(ui::SceneBuilder& b, double top)
{
    double height = scenes::heightOf(b) - top;
    auto* scroll = b.add<ui::ScrollView>("scrollView", { 0, top, scenes::widthOf(b), height });
    scroll->alwaysBounceVertical = false;
    scroll->keyboardDismissMode = ui::KeyboardDismissMode::OnDrag;
    return scroll;
}

ui::ScrollView* wizardPageScrollView(ui::SceneBuilder& b)
{
    double height = wizardPageHeight(b);
    // Starts at 0 and not below the header, because the height already leaves out header and bar:
    // the frame is relative to the page between them.
    auto* scroll = b.add<ui::ScrollView>("scrollView", { 0, 0, scenes::widthOf(b), height });
    scroll->keyboardDismissMode = ui::KeyboardDismissMode::OnDrag;
    return scroll;
}

void backCancelHeader(ui::SceneBuilder& b, std::string const& title, std::function<void()> back, std::function<void()> cancel)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto* header = headerBar(b, "headerView");
    // The empty frame is replaced by `darkHeader`, which places the title between the buttons.
    auto* heading = b.add<NavTitleLabel>("titleLabel", {}, header);
    heading->setText(title);
    heading->setTextAlignment(ui::TextAlignment::Center);
    darkHeader(b, header, "backButton", "Back", std::move(back), "cancelButton", "Cancel", std::move(cancel), heading);
}

ui::Label* cancelHomeHeader(ui::SceneBuilder& b, std::string const& title, std::function<void()> cancel,
    std::function<void()> home)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto* header = headerBar(b, "headerView");
    auto* heading = b.add<NavTitleLabel>("titleLabel", {}, header);
    heading->setText(title);
    heading->setTextAlignment(ui::TextAlignment::Center);
    darkHeader(b, header, "cancelButton", "Cancel", std::move(cancel), "homeButton", "Home", std::move(home), heading);
    return heading;
}

ui::Label* layoutWizardScene(WizardPageHost& host, ui::SceneBuilder& b, std::string const& title)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    host.navHeaderView = headerBar(b, "navHeaderView");
    auto* heading = b.add<NavTitleLabel>("titleLabel", {}, host.navHeaderView);
    heading->setText(title);
    heading->setTextAlignment(ui::TextAlignment::Center);
    // Both actions hold the host by reference, so the host has to outlive the header's buttons.
    darkHeader(b, host.navHeaderView, "cancelButton", "Cancel", [&host] { host.cancelAction(); }, "homeButton", "Home",
        [&host] { host.homeAction(); }, heading);

    host.bottomView = b.add<BottomView>("bottomView", { 0, scenes::heightOf(b) - barHeight, width, barHeight });
    host.bottomView->setBackgroundColor(ui::Color::white());
    host.saveButton = b.add<TurquoiseBlueTextButton>("saveButton", { 0, 0, width, 40 }, host.bottomView);
    host.saveButton->setTitle("Save", ui::ControlState::Normal);
    // For a width of 375 this is 187: Previous covers 0 to 187, the separator the next point, and
    // Next starts at 188 when Previous is shown.
    double half = std::floor(width / 2);
    host.previousButton = b.add<BluishTextButton>("previousButton", { 0, 41, half, 48 }, host.bottomView);
    host.previousButton->setTitle("<  Previous", ui::ControlState::Normal);
    host.previousButton->setHidden(true);
    host.separatorImageView = b.add<ui::ImageView>("separatorImageView", { half, 49, 1, 32 }, host.bottomView);
    host.separatorImageView->setBackgroundColor(ui::Color::lightGray());
    host.separatorImageView->setHidden(true);
    host.nextButton = b.add<BluishTextButton>("nextButton", { 0, 41, width, 48 }, host.bottomView);
    host.nextButton->setTitle("Next  >", ui::ControlState::Normal);
    // Two rival rules for where Next starts: at the bar's edge or after the separator. Just one
    // may be active at a time, as they ask for different positions. The first is active here
    // because Previous and the separator start hidden.
    host.nextLeadingWithBottomViewConstraint = leading(host.bottomView, host.nextButton, host.bottomView,
        ui::LayoutAttribute::Leading, true);
    host.nextLeadingWithSeparatorConstraint = leading(host.bottomView, host.nextButton, host.separatorImageView,
        ui::LayoutAttribute::Trailing, false);
    return heading;
}

}
