// The "Transactions" storyboard: its scenes and their outlets, and the filter sheets' rows.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/BottomView.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/CardView.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/Transactions/View/FilterRadioTableViewCell.h"
#include "app/Modules/Transactions/View/FilterTextViewTableViewCell.h"
#include "app/Modules/Transactions/View/TrancsactionTableViewCell.h"
#include "app/Modules/Transactions/View/TransactionDetailViewController.h"
#include "app/Modules/Transactions/View/TransactionFilterViewController.h"
#include "app/Modules/Transactions/View/TrnxDetailTableViewCell.h"
#include "app/Storyboards/AppStoryboard.h"
#include "app/Storyboards/FilterSheetScene.h"
#include "app/Storyboards/SceneParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Nib.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

namespace plenwick {

namespace {

// Builds the transaction screens and table rows by placing views at computed frames and storing
// those that controllers and cells need in their fields. The entry point is
// registerTransactionsStoryboard, which registers row builders and scene layouts by name. The
// detail screen puts its back button into the header returned here and gets its rows from
// makeDetailCell, registered on that one table. The filter screen leaves its layout to a shared
// sheet. A frame is relative to the parent passed last to add. Tap handlers hold controllers by
// reference, so a controller must outlive them.
ui::View* transactionsHeader(ui::SceneBuilder& b, std::string const& title)
{
    double width = scenes::widthOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    auto* bar = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    auto* heading = b.add<NavTitleLabel>("navigationTitleLabel", { 72, 44, width - 144, 44 }, bar);
    heading->setText(title);
    heading->setTextAlignment(ui::TextAlignment::Center);
    return bar;
}

// Builds one detail row by hand: it creates the cell, adds a card with a two by two grid of
// captions and values, then finishes the builder and wakes the cell. It takes no arguments, so the
// width comes from the screen and not from the table.
std::shared_ptr<ui::TableViewCell> makeDetailCell()
{
    auto cell = std::make_shared<TrnxDetailTableViewCell>(ui::Coder { "TrnxDetailTableViewCell" });
    double width = ui::Window::mainScreenBounds().width();
    // Takes 44 from the width for the card's 6 point margins on both sides, 8 left of each column
    // and 16 at the right. On a 390 point screen half is 173, so the right column runs from 189 to
    // 362 in a card 378 wide.
    double half = (width - 44) / 2;
    cell->setFrame({ 0, 0, width, 110 });
    ui::SceneBuilder b(*cell, nullptr);
    // The card is 104 high at offset 3 in a row of 110, which leaves 6 points between neighbouring
    // cards. A change to one height needs the same change to the other.
    auto* card = b.add<CardView>("cardView", { 6, 3, width - 12, 104 }, cell->contentView());
    scenes::textLabel<LightContentLabel>(b, "folioCaption", "Folio No.", { 8, 6, half, 14 }, card);
    cell->folioLabel = b.add<DarkContentLabel>("folioLabel", { 8, 20, half, 20 }, card);
    scenes::textLabel<LightContentLabel>(b, "typeCaption", "Transaction Type", { 16 + half, 6, half, 14 }, card);
    cell->transactionTypeLabel = b.add<DarkContentLabel>("transactionTypeLabel", { 16 + half, 20, half, 20 }, card);
    scenes::textLabel<LightContentLabel>(b, "investmentCaption", "Investment Type", { 8, 52, half, 14 }, card);
    cell->investmentTypeLabel = b.add<DarkContentLabel>("investmentTypeLabel", { 8, 66, half, 20 }, card);
    scenes::textLabel<LightContentLabel>(b, "statusCaption", "Status", { 16 + half, 52, half, 14 }, card);
    cell->statusLabel = b.add<GridHeadingLabel>("statusLabel", { 16 + half, 66, half, 20 }, card);
    b.finish();
    // Called last, when the cell's label fields are set and the builder has finished, so that
    // waking code can rely on them.
    cell->awakeFromNib();
    return cell;
}

// Stacks the header, two labels, the table and a foot bar. The table and the foot bar are measured
// from the screen's height, so the table takes up the difference between phones.
void layoutDetail(TransactionDetailViewController& vc, ui::SceneBuilder& b)
{
    auto* bar = transactionsHeader(b, "Transaction Detail");
    scenes::barButton(b, bar, "backButton", "Back", { 8, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.backAction(); });
    double width = scenes::widthOf(b);
    // The screen hides the tab bar and the floating transact button: the bar stands on the foot.
    double bottom = b.root().bounds().height();
    vc.schemeLabel = b.add<CardHeadingLabel>("schemeLabel", { 16, 96, width - 32, 40 });
    vc.schemeLabel->setNumberOfLines(2);
    vc.amountLabel = b.add<PageHeadingLabel>("amountLabel", { 16, 138, width - 32, 28 });
    // The table fills the space from 174 down to the foot bar. On a screen 844 high it is 598
    // points tall and ends at 772, where the bar starts. The 72 here and in the bar's frame must
    // stay equal, or the two overlap or leave a gap.
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 174, width, bottom - 72 - 174 });
    vc.tableView->separatorStyle = ui::TableViewCellSeparatorStyle::None;
    // Passes the function itself, not a cell, so the table can make as many rows as it needs. Each
    // call returns a new one.
    vc.tableView->registerCell("TrnxDetailTableViewCell", makeDetailCell);
    vc.bottomView = b.add<BottomView>("bottomView", { 0, bottom - 72, width, 72 });
    auto* initiate = b.add<BlueButton>("initiateButton", { 24, 12, width - 48, 48 }, vc.bottomView);
    initiate->setTitle("Initiate Again", ui::ControlState::Normal);
    initiate->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.initiateTransactionAction(); });
}

// The shared sheet takes the done and dismiss actions plus one extra button, given as its name,
// title and action. It returns the table it made, which the controller keeps.
void layoutTransactionFilter(TransactionFilterViewController& vc, ui::SceneBuilder& b)
{
    vc.fileterTableView = layoutFilterSheet(b, [&vc] { vc.doneTapped(); }, [&vc] { vc.dissmissTapped(); },
        { "resetButton", "Reset", [&vc] { vc.resetTapped(); } });
}

}

void registerTransactionsStoryboard()
{
    ui::Nib::registerView<FilterRadioTableViewCell>("FilterRadioTableViewCell", [](FilterRadioTableViewCell& cell, ui::SceneBuilder& b) {
        double width = ui::Window::mainScreenBounds().width();
        cell.setFrame({ 0, 0, width, 48 });
        // Added before the button and the title so that it lies behind them.
        cell.bgImage = b.add<ui::ImageView>("bgImage", { 8, 0, width - 16, 48 }, cell.contentView());
        cell.radioButton = b.add<ui::Button>("radioButton", { 24, 10, 28, 28 }, cell.contentView());
        // Both glyphs are set up front, one for each state, so selecting the button is enough to
        // change the mark and no code has to swap titles.
        cell.radioButton->setTitle("○", ui::ControlState::Normal);
        cell.radioButton->setTitle("●", ui::ControlState::Selected);
        cell.radioButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
        cell.radioButton->setUserInteractionEnabled(false); // the row takes the tap
        // Starts 12 points after the radio button, which ends at 52, and stops 24 short of the
        // right edge.
        cell.titleLabe = b.add<DarkContentLabel>("titleLabe", { 64, 7, width - 88, 34 }, cell.contentView());
    });
    ui::Nib::registerView<FilterTextViewTableViewCell>("FilterTextViewTableViewCell", [](FilterTextViewTableViewCell& cell, ui::SceneBuilder& b) {
        double width = ui::Window::mainScreenBounds().width();
        // Splits what is left between margins of 24 equally. On a 390 point screen title and field
        // are 171 wide each, and the field starts at 195.
        double half = (width - 48) / 2;
        cell.setFrame({ 0, 0, width, 48 });
        cell.bgImage = b.add<ui::ImageView>("bgImage", { 8, 0, width - 16, 48 }, cell.contentView());
        cell.titleLabel = b.add<DarkContentLabel>("titleLabel", { 24, 7, half, 34 }, cell.contentView());
        cell.textField = b.add<ui::TextField>("textField", { 24 + half, 7, half, 34 }, cell.contentView());
    });
    // A transaction in 132 points: scheme and amount, folio, date and type under their captions,
    // the status and "View Detail". The history's table in the tab bar storyboard loads it.
    ui::Nib::registerView<TrancsactionTableViewCell>("TrancsactionTableViewCell", [](TrancsactionTableViewCell& cell, ui::SceneBuilder& b) {
        double width = ui::Window::mainScreenBounds().width();
        // Three equal columns inside the card: 28 covers its outer margins of 6 and inner margins
        // of 8. On a 390 point screen a column is about 120.7 wide and the third ends at 370 in a
        // card of 378.
        double column = (width - 28) / 3;
        cell.setFrame({ 0, 0, width, 132 });
        auto* card = b.add<CardView>("cardView", { 6, 3, width - 12, 126 }, cell.contentView());
        cell.schemeLabel = b.add<CardHeadingLabel>("schemeLabel", { 8, 4, width - 28, 20 }, card);
        // Spans two columns, with the status in the third on the same line. Both end at 50, one
        // point above the captions.
        cell.amountLabel = b.add<PageHeadingLabel>("amountLabel", { 8, 26, column * 2, 24 }, card);
        cell.transactionStatusLabel = b.add<GridHeadingLabel>("transactionStatusLabel", { 8 + column * 2, 26, column, 24 }, card);
        double x[] = { 8, 8 + column, 8 + 2 * column };
        // Each caption as high as its line, so that the value under it never touches it.
        scenes::textLabel<LightContentLabel>(b, "folioCaption", "Folio No.", { x[0], 51, column, 17 }, card);
        scenes::textLabel<LightContentLabel>(b, "dateCaption", "Date", { x[1], 51, column, 17 }, card);
        scenes::textLabel<LightContentLabel>(b, "typeCaption", "Type", { x[2], 51, column, 17 }, card);
        cell.folioLabel = b.add<DarkContentLabel>("folioLabel", { x[0], 68, column, 18 }, card);
        cell.dateLabel = b.add<DarkContentLabel>("dateLabel", { x[1], 68, column, 18 }, card);
        cell.transactionTypeLabel = b.add<DarkContentLabel>("transactionTypeLabel", { x[2], 68, column, 18 }, card);
        // Starts 6 points below the values, which end at 86, and ends at 120, inside the card's
        // 126.
        cell.buttonStackView = b.add<ui::StackView>("buttonStackView", { 8, 92, width - 28, 28 }, card);
        // Its origin is zero because its parent is the stack view, not the card.
        cell.actionButton = b.add<BluishTextButton>("actionButton", { 0, 0, width - 28, 28 }, cell.buttonStackView);
        // A plain pointer does not keep the cell alive. The button sits inside the cell, so an
        // owning pointer in its handler could make the cell hold on to itself.
        auto* raw = &cell;
        cell.actionButton->addTarget(ui::ControlEvent::TouchUpInside, [raw] { raw->actionTapped(); });
    });
    // Bound by reference so that the scenes are added to the board define returns, not to a copy.
    auto& board = ui::Storyboard::define("Transactions");
    board.scene<TransactionDetailViewController>("TransactionDetailViewController", layoutDetail);
    board.scene<TransactionFilterViewController>("TransactionFilterViewController", layoutTransactionFilter);
}

}
