// The "Rollover" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/CardView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/Rollover/View/Cell/RolloverHistoryTableViewCell.h"
#include "app/Modules/Rollover/View/Cell/RolloverSchemeTableViewCell.h"
#include "app/Modules/Rollover/View/RolloverValueViewController.h"
#include "app/Modules/Rollover/View/RolloverViewController.h"
#include "app/Storyboards/FormSceneParts.h"
#include "app/Storyboards/PlanSceneParts.h"
#include "app/CustomViews/FormRows.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

namespace plenwick {

namespace {

// Builds the two roll-over scenes and the cells the first one lists. One scene has Request and
// History tabs over a table, with a folio field that starts hidden; the other is a scrolling form
// for choosing a folio and rolling over an amount, some units or all units. The layouts create the
// views, store them in the controllers' outlets and pass taps to the controllers, which do the
// rest. Those handlers hold their controller by reference, so it must outlive the views. Both
// scenes share the header built here, and registerRolloverStoryboard makes them available by name.
ui::View* rolloverHeader(ui::SceneBuilder& b, std::string title, std::function<void()> back)
{
    double const width = b.root().bounds().width();
    b.root().setBackgroundColor(ui::Color::white());
    auto* bar = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    auto* button = b.add<ui::Button>("backButton", { 8, 44, 72, 44 }, bar);
    button->setTitle("Back", ui::ControlState::Normal);
    button->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    button->addTarget(ui::ControlEvent::TouchUpInside, std::move(back));
    auto* heading = b.add<NavTitleLabel>("titleLabel", { 88, 44, width - 176, 44 }, bar);
    heading->setText(std::move(title));
    heading->setTextAlignment(ui::TextAlignment::Center);
    return bar;
}

// Makes a new scheme cell on each call, for the table to use when it needs one. The frames are
// fixed for a 375-point width: the card keeps 12 points at each side (12 + 351 + 12), and the name
// has room for two lines.
std::shared_ptr<ui::TableViewCell> makeSchemeCell()
{
    auto cell = std::make_shared<RolloverSchemeTableViewCell>(ui::Coder { "RolloverSchemeTableViewCell" });
    cell->setFrame({ 0, 0, 375, RolloverSchemeTableViewCell::contentHeight });
    ui::SceneBuilder b(*cell, nullptr);
    auto* card = b.add<CardView>("cardView", { 12, 6, 351, 54 }, cell->contentView());
    cell->schemeNameLabel = b.add<LightContentLabel>("schemeNameLabel", { 16, 7, 319, 40 }, card);
    cell->schemeNameLabel->setNumberOfLines(2);
    // The outlets are set and the builder finished before awakeFromNib, so that whatever the cell
    // does on waking finds its views in place.
    b.finish();
    cell->awakeFromNib();
    return cell;
}

// Makes a new history cell: the scheme's name over four caption-and-value rows. As with the scheme
// cell, the outlets are connected before awakeFromNib runs.
std::shared_ptr<ui::TableViewCell> makeHistoryCell()
{
    auto cell = std::make_shared<RolloverHistoryTableViewCell>(ui::Coder { "RolloverHistoryTableViewCell" });
    cell->setFrame({ 0, 0, 375, RolloverHistoryTableViewCell::contentHeight });
    ui::SceneBuilder b(*cell, nullptr);
    auto* card = b.add<CardView>("cardView", { 12, 6, 351, 150 }, cell->contentView());
    // A scheme's name runs to two lines; the rows start below both.
    cell->schemeNameLabel = b.add<CardHeadingLabel>("schemeNameLabel", { 16, 6, 319, 40 }, card);
    cell->schemeNameLabel->setNumberOfLines(2);
    // Holds the address of an outlet in the cell, so that one loop can both create a label and
    // connect it. The addresses are used only in this function, while the cell is held.
    struct Row {
        char const* caption;
        ui::Outlet<DarkContentLabel>* label;
        char const* name;
    };
    Row const rows[] = {
        { "Mode", &cell->modelLabel, "modelLabel" },
        { "Amount / Units", &cell->amountOrUnitLabel, "amountOrUnitLabel" },
        { "Transaction ID", &cell->transactionIdLabel, "transactionIdLabel" },
        { "Date", &cell->transactionDateLabel, "transactionDateLabel" },
    };
    // The name ends at 6 + 40 = 46. The rows start at 50, 74, 98 and 122, and the last ends at
    // 144, inside the card's 150 points; a fifth row would need a taller card.
    double y = 50;
    for (auto const& row : rows) {
        // The caption's name is made from the value's, as in "modelLabelCaption". Captions span 16
        // to 146 and values 150 to 335, the right edge of the scheme's name.
        b.add<GridHeadingLabel>(std::string(row.name) + "Caption", { 16, y, 130, 22 }, card)->setText(row.caption);
        *row.label = b.add<DarkContentLabel>(row.name, { 150, y, 185, 22 }, card);
        y += 24;
    }
    b.finish();
    cell->awakeFromNib();
    return cell;
}

// One of the two tabs, half the screen wide and starting at `x`. Both send their taps to
// requestTapped with the button itself, which is how the controller can tell them apart.
ui::Button* requestTab(ui::SceneBuilder& b, RolloverViewController& vc, std::string name, std::string title, double x)
{
    auto* button = b.add<ui::Button>(std::move(name), { x, 88, b.root().bounds().width() / 2, 44 });
    button->setTitle(std::move(title), ui::ControlState::Normal);
    button->setTitleColor(AppColors::nearBlack, ui::ControlState::Normal);
    button->setTitleColor(AppColors::blue, ui::ControlState::Selected);
    button->addTarget(ui::ControlEvent::TouchUpInside, [&vc, button] { vc.requestTapped(button); });
    return button;
}

void layoutRollover(RolloverViewController& vc, ui::SceneBuilder& b)
{
    rolloverHeader(b, "Roll Over", [&vc] { vc.backTapped(); });
    double const width = b.root().bounds().width();
    double const half = width / 2;
    vc.requestButton = requestTab(b, vc, "requestButton", "Request", 0);
    vc.historyButton = requestTab(b, vc, "historyButton", "History", half);
    // The scene opens on Request: its tab is selected and its underline visible, while History's
    // underline is made transparent below. Tab and underline are separate views, so a change of
    // tab must update both.
    vc.requestButton->setSelected(true);
    // The underlines cover the last two points of the tabs, which run from 88 to 132.
    vc.requestSelectedView = b.add<ui::View>("requestSelectedView", { 0, 130, half, 2 });
    vc.requestSelectedView->setBackgroundColor(AppColors::blue);
    vc.historySelectedView = b.add<ui::View>("historySelectedView", { half, 130, half, 2 });
    vc.historySelectedView->setBackgroundColor(AppColors::blue);
    vc.historySelectedView->setAlpha(0);
    // Hidden at the start, though the table is placed as if it showed: its top of 204 is this
    // view's 132 + 72. These are plain frames, so hiding the view does not by itself move the
    // table.
    vc.folioView = b.add<ui::View>("folioView", { 0, 132, width, 72 });
    vc.folioView->setHidden(true);
    vc.folioTextField = scenes::planField(b, "folioTextField", "Select Folio", { 24, 18, width - 48, 44 }, vc.folioView);
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 204, width, b.root().bounds().height() - 204 });
    vc.tableView->separatorStyle = ui::TableViewCellSeparatorStyle::None;
    // The factories are registered under the same names they give the cells' coders; keep the two
    // in step.
    vc.tableView->registerCell("RolloverSchemeTableViewCell", makeSchemeCell);
    vc.tableView->registerCell("RolloverHistoryTableViewCell", makeHistoryCell);
}

/// One of three radios across the page, `index` from the left.
ui::Button* valueRadio(ui::SceneBuilder& b, RolloverValueViewController& vc, std::string name, std::string const& title, int index,
    ui::View* page, double y)
{
    // The page less 20 points at each side, in three parts. On a page 375 wide each is about
    // 111.7, so the radios start at 20, 131.7 and 243.3 and end at 355.
    double const third = (page->bounds().width() - 40) / 3;
    auto* button = b.add<ui::Button>(std::move(name), { 20 + index * third, y, third, 36 }, page);
    // The radio's mark is part of its title, one title per state, so setSelected alone changes the
    // circle. Nothing here clears the other two radios; the tapped button is passed to
    // radioButtonTapped.
    button->setTitle("○ " + title, ui::ControlState::Normal);
    button->setTitle("● " + title, ui::ControlState::Selected);
    button->setTitleColor(AppColors::nearBlack, ui::ControlState::Normal);
    button->addTarget(ui::ControlEvent::TouchUpInside, [&vc, button] { vc.radioButtonTapped(button); });
    return button;
}

void layoutRolloverValue(RolloverValueViewController& vc, ui::SceneBuilder& b)
{
    rolloverHeader(b, "Roll Over", [&vc] { vc.backTapped(); });
    // Scrolling: a warning under the value moves Submit below the foot of a short phone.
    auto* page = pageScrollView(b, 88);
    double const width = page->bounds().width();
    double const inner = width - 48;
    // The figures: a caption column, then amount and units in two equal columns.
    double const column = (inner - 84) / 2;
    // On a page 375 wide, `inner` is 327 and each column 121.5: amounts start at 108, units at
    // 229.5, and the units end at 351, 24 points from the edge.
    double const amountX = 24 + 84;
    double const unitsX = amountX + column;
    vc.schemeNameLabel = b.add<PageHeadingLabel>("schemeNameLabel", { 24, 8, inner, 48 }, page);
    vc.schemeNameLabel->setNumberOfLines(2);
    // The folio's caption floats 12 points over the field: a clear gap under the scheme's name.
    vc.folioTextField = scenes::planField(b, "folioTextField", "Select Folio", { 24, 80, inner, 44 }, page);
    // The figures past the folio's warning room: nothing moves as its warning comes and goes.
    double y = belowWarningRoom(*vc.folioTextField);
    // Everything from here to the value field is placed relative to `y`, so the block moves as one
    // if the folio field's room changes. Total sits at y + 24 and Available at y + 52, each 26
    // high, which leaves 2 points between them.
    b.add<GridHeadingLabel>("amountHeading", { amountX, y, column, 22 }, page)->setText("Amount");
    b.add<GridHeadingLabel>("unitsHeading", { unitsX, y, column, 22 }, page)->setText("Units");
    b.add<DarkContentLabel>("totalCaption", { 24, y + 24, 84, 26 }, page)->setText("Total");
    vc.totalAmountLabel = b.add<DarkContentLabel>("totalAmountLabel", { amountX, y + 24, column, 26 }, page);
    vc.totalUnitsLabel = b.add<DarkContentLabel>("totalUnitsLabel", { unitsX, y + 24, column, 26 }, page);
    b.add<DarkContentLabel>("availableCaption", { 24, y + 52, 84, 26 }, page)->setText("Available");
    vc.availableAmountLabel = b.add<DarkContentLabel>("availableAmountLabel", { amountX, y + 52, column, 26 }, page);
    vc.availableUnitsLabel = b.add<DarkContentLabel>("availableUnitsLabel", { unitsX, y + 52, column, 26 }, page);
    b.add<DarkContentLabel>("modeCaption", { 24, y + 84, inner, 24 }, page)->setText("Roll Over by");
    vc.amountButton = valueRadio(b, vc, "amountButton", "Amount", 0, page, y + 110);
    // Amount is chosen at first, which agrees with the "Enter Amount" prompt given to the value
    // field below.
    vc.amountButton->setSelected(true);
    vc.allUnits = valueRadio(b, vc, "allUnits", "All Units", 1, page, y + 110);
    vc.unitButton = valueRadio(b, vc, "unitButton", "Units", 2, page, y + 110);
    // The radios end at y + 146, so 20 points stay free above this field, enough for a caption
    // that floats 12 points over it.
    vc.valueTextField = scenes::planField(b, "valueTextField", "Enter Amount", { 24, y + 166, inner, 44 }, page);
    vc.valueTextField->keyboardType = ui::KeyboardType::DecimalPad;
    // The words take turns with the field's warning in one room.
    vc.amoutSpellLabel = amountWordsRow(b, "amoutSpellLabel", *vc.valueTextField, 24, inner, amountWordsHeight, page);
    // Placed from the bottom of the words row rather than from `y`, so that row must be made
    // first; a change in its height moves the button with it.
    vc.submitButton = b.add<BluishTextButton>("submitButton", { 24, vc.amoutSpellLabel->frame().maxY() + FormRows::gap, inner, 48 }, page);
    vc.submitButton->setTitle("Submit", ui::ControlState::Normal);
    vc.submitButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.submitTapped(); });
    // Comes last, once Submit, the lowest row, is on the page.
    scenes::endContentAtLowestRow(*page);
}

}

// Ties each scene's name to its controller class and to the function that lays it out. Code that
// asks for a scene must use these exact strings, and "Rollover" for the storyboard.
void registerRolloverStoryboard()
{
    auto& board = ui::Storyboard::define("Rollover");
    board.scene<RolloverViewController>("RolloverViewController", layoutRollover);
    board.scene<RolloverValueViewController>("RolloverValueViewController", layoutRolloverValue);
}

}
