// The "FlexIndex" storyboard: its scenes and their outlets, and the review's investment row.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/FormRows.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/Cell/InvestmentDetailTableViewCell.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexInvestmentViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexReviewViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexTargetViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/MakeFlexIndexViewController.h"
#include "app/Modules/Validation/ValidationColors.h"
#include "app/Storyboards/FormSceneParts.h"
#include "app/Storyboards/SceneParts.h"
#include "app/Storyboards/WizardScene.h"
#include "app/Storyboards/ReviewTable.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Nib.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

#include <cmath>

namespace plenwick {

namespace {

// Builds the Flex Index screens in code: the layout functions add views through the scene builder
// and store them in outlets, which the controllers and the cell then work with. Positions run down
// the page from the measured width, and some views are placed from ones made earlier, so the order
// of the calls matters. registerFlexIndexStoryboard binds the functions to identifiers on the
// storyboard. The review's investment row goes to the nib registry instead, because it is a table
// cell with no scene around it.
void layoutFlexTarget(FlexIndexTargetViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    double inner = width - 2 * scenes::margin;
    vc.schemeTextField = pageField(b, "schemeTextField", "Select Target Scheme", { 24, 16, inner - 40, 44 });
    // Stands flush against the scheme field: with a margin of 24 and a width of 375, the field
    // runs from 24 to 311 and the button from 311 to 351. The 40 taken off the field's width is
    // this button's width, so the two change together.
    vc.listButton = b.add<ui::Button>("listButton", { width - 64, 16, 40, 44 });
    vc.listButton->setTitle("▾", ui::ControlState::Normal);
    vc.listButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    vc.listButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.listButtonTapped(); });
    vc.schemeNameLabel = b.add<BlueContentLabel>("schemeNameLabel", { 24, 68, inner, 48 });
    vc.schemeNameLabel->setNumberOfLines(2);
    // The scheme's name sits right under the field, where the field's warning also appears, so the
    // two are paired to share that space. Both outlets have to be set before this call, which
    // dereferences them.
    wordsInWarningRoom(*vc.schemeTextField, *vc.schemeNameLabel);
    // Tall enough for the 44-point field, the drop to its warning line, the amount in words and
    // the usual gap. The field and the words are children of this view, so the field's top of 0 is
    // measured from here and hiding the view hides both.
    vc.amountView = b.add<ui::View>("amountView", { 0, 132, width, 44 + CustomTextField::warningTop + amountWordsHeight + FormRows::gap });
    vc.amountView->setHidden(true);
    vc.amountTextField = pageField(b, "amountTextField", "Registration Amount (₹)", 0, vc.amountView);
    vc.amountTextField->keyboardType = ui::KeyboardType::DecimalPad;
    // The words take turns with the field's warning in one room.
    vc.spellAmountLabel = amountWordsRow(b, "spellAmountLabel", *vc.amountTextField, 24, inner, amountWordsHeight, vc.amountView);
}

void layoutInvestment(FlexIndexInvestmentViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    double inner = width - 2 * scenes::margin;
    // Four rows of fields: on a short phone the page scrolls.
    auto* page = wizardPageScrollView(b);
    scenes::textLabel<LightContentLabel>(b, "investmentTypeCaption", "Investment Type", { 24, 12, inner, 24 }, page);
    vc.fixedButton = pageChoiceButton(b, "fixedButton", "Fixed", pageColumn(b, 40, 0, 2, page, 40), page);
    vc.flexibleButton = pageChoiceButton(b, "flexibleButton", "Flexible", pageColumn(b, 40, 1, 2, page, 40), page);
    scenes::textLabel<LightContentLabel>(b, "typeCaption", "Selected", { 24, 84, 100, 24 }, page);
    vc.typeLabel = b.add<DarkContentLabel>("typeLabel", { 132, 84, inner - 108, 24 }, page);
    // Pointers to the outlets, not copies, so the loop below can fill four separately named
    // members by index. The three arrays run in the same order; swapping entries in one alone
    // would pair a share with another row's level.
    ui::Outlet<CustomTextField>* shares[] = { &vc.firstPercentTextField, &vc.secondPercentTextField, &vc.thirdPercentTextField,
        &vc.fourthPercentTextField };
    ui::Outlet<CustomTextField>* levels[] = { &vc.firstValueTextField, &vc.secondValueTextField, &vc.thirdValueTextField,
        &vc.fourthValueTextField };
    char const* names[] = { "first", "second", "third", "fourth" };
    // Rounded down to a whole point. With an inner width of 327, 0.37 gives 120.99, so the share
    // is 120 wide; the level then starts at 24 + 120 + 16 = 160 and takes the remaining 191,
    // ending at 351.
    double shareWidth = std::floor(inner * 0.37);
    // Each row keeps its fields' warning room: nothing below moves as a warning comes and goes.
    double const step = 44 + CustomTextField::warningTop + CustomTextField::warningHeight + FormRows::gap + FormRows::captionRise;
    for (int index = 0; index < 4; ++index) {
        double y = 144 + index * step;
        std::string name = names[index];
        auto* share = pageField(b, name + "PercentTextField", "Share %", { 24, y, shareWidth, 44 }, page);
        share->keyboardType = ui::KeyboardType::DecimalPad;
        *shares[index] = share;
        // The placeholder counts from one while the index counts from zero, so the rows read Level
        // 1 to Level 4.
        auto* level = pageField(b, name + "ValueTextField", "Level " + std::to_string(index + 1),
            { 24 + shareWidth + 16, y, inner - shareWidth - 16, 44 }, page);
        level->keyboardType = ui::KeyboardType::DecimalPad;
        *levels[index] = level;
    }
    // Placed from the fourth level field, so it can only be made after the loop has filled that
    // outlet.
    vc.warningLabel = b.add<ui::Label>("warningLabel", { 24, belowWarningRoom(*vc.fourthValueTextField), inner, 40 }, page);
    vc.warningLabel->setNumberOfLines(2);
    // Drawn as the fields' own warnings beside it.
    vc.warningLabel->setFont(AppFonts::regular(11));
    vc.warningLabel->setTextColor(ValidationColors::errorColor);
    // Comes after the rows and the warning label, so the lowest of them is already on the page
    // when the content's end is set.
    scenes::endContentAtLowestRow(*page);
}

void layoutFlexReview(FlexIndexReviewViewController& vc, ui::SceneBuilder& b)
{
    backCancelHeader(b, "Review", [&vc] { vc.backAction(); }, [&vc] { vc.cancelTaped(); });
    double width = scenes::widthOf(b);
    auto* bar = bottomBar(b);
    // Fills the space between the 88-point header and the bar, which is why the bar is made first:
    // with its top at 578 the table is 490 high.
    vc.tableView = scenes::reviewTable(b, { 0, 88, width, bar->frame().minY() - 88 });
    vc.saveButton = b.add<TurquoiseBlueTextButton>("saveButton", { 0, 0, width, 40 }, bar);
    vc.saveButton->setTitle("Save", ui::ControlState::Normal);
    // Starts at 41, leaving one point between it and Save, which ends at 40. The two buttons
    // together need 89 points of the bar.
    vc.submitButton = b.add<BluishTextButton>("submitButton", { 0, 41, width, 48 }, bar);
    vc.submitButton->setTitle("Submit", ui::ControlState::Normal);
    vc.submitButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.submitTapped(); });
}

// Lays out the read-only summary cell in two columns: three caption-and-value lines, then a small
// grid of four installments against their index levels. Everything hangs from the content view,
// and the values' outlets are filled here for the cell to write into.
void layoutInvestmentDetail(InvestmentDetailTableViewCell& cell, ui::SceneBuilder& b)
{
    // A nib has no scene to measure: the cell spans the phone's width.
    double width = ui::Window::mainScreenBounds().width();
    // Half of what two 16-point side margins leave, rounded down. At 375 this is 171: captions run
    // from 16 to 179, values from 187 to 358.
    double half = std::floor((width - 32) / 2);
    // The height is fixed by the grid: its last row starts at 156 + 3 * 38 = 270 and ends at 302,
    // leaving 14 below. Another row or a larger step needs a larger number here.
    cell.setFrame({ 0, 0, width, 316 });
    auto* content = cell.contentView();
    scenes::textLabel<GridHeadingLabel>(b, "investmentHeader", "Investment Details", { 16, 8, width - 32, 24 }, content);
    // Adds one line and returns only the value label, since the caption never changes and needs no
    // outlet. The view names come from one stem: type gives typeCaption and typeLabel.
    auto row = [&](std::string const& name, std::string const& text, double y) {
        scenes::textLabel<LightContentLabel>(b, name + "Caption", text, { 16, y, half - 8, 24 }, content);
        return b.add<DarkContentLabel>(name + "Label", { 16 + half, y, half, 24 }, content);
    };
    cell.typeLabel = row("type", "Investment Type", 40);
    cell.amountLabel = row("amount", "Registration Amount", 68);
    cell.investmentModeLabel = row("investmentMode", "Investment Mode", 96);
    scenes::textLabel<LightContentLabel>(b, "percentCaption", "Installment", { 16, 128, half - 8, 24 }, content);
    scenes::textLabel<LightContentLabel>(b, "levelCaption", "Index Level", { 16 + half, 128, half, 24 }, content);
    ui::Outlet<CustomTextField>* shares[] = { &cell.firstPercentTextField, &cell.secondPercentTextField, &cell.thirdPercentTextField,
        &cell.fourthPercentTextField };
    ui::Outlet<CustomTextField>* levels[] = { &cell.firstValueTextField, &cell.secondValueTextField, &cell.thirdValueTextField,
        &cell.fourthValueTextField };
    char const* names[] = { "first", "second", "third", "fourth" };
    for (int index = 0; index < 4; ++index) {
        double y = 156 + index * 38;
        std::string name = names[index];
        // Runs twice per row, once for the share and once for the level, so both get the same
        // treatment. The two tuples must keep identical element types, or the braced list no
        // longer compiles.
        for (auto [outlet, suffix, frame] : { std::tuple { shares[index], "PercentTextField", ui::Rect { 16, y, half - 8, 32 } },
                 std::tuple { levels[index], "ValueTextField", ui::Rect { 16 + half, y, half, 32 } } }) {
            auto* display = b.add<CustomTextField>(name + suffix, frame, content);
            // Text fields are used here only to show figures, so touches are turned off and the
            // keyboard cannot be raised from the review.
            display->setUserInteractionEnabled(false);
            *outlet = display;
        }
    }
}

}

void registerFlexIndexStoryboard()
{
    auto& board = ui::Storyboard::define("FlexIndex");
    // Wrapped in a lambda because layoutWizardScene takes the title as a third argument, while the
    // other layout functions already have the expected two.
    board.scene<MakeFlexIndexViewController>("MakeFlexIndexViewController", [](MakeFlexIndexViewController& vc, ui::SceneBuilder& b) {
        layoutWizardScene(vc, b, "Flex Index");
    });
    board.scene<FlexIndexTargetViewController>("FlexIndexTargetViewController", layoutFlexTarget);
    board.scene<FlexIndexInvestmentViewController>("FlexIndexInvestmentViewController", layoutInvestment);
    board.scene<FlexIndexReviewViewController>("FlexIndexReviewViewController", layoutFlexReview);
    ui::Nib::registerView<InvestmentDetailTableViewCell>("InvestmentDetailTableViewCell", layoutInvestmentDetail);
}

}
