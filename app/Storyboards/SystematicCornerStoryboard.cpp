// The "SystematicCorner" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/CardView.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/CustomViews/WhiteButton.h"
#include "app/Modules/SystematicCorner/View/Cell/SCListTableCell.h"
#include "app/Modules/SystematicCorner/View/Cell/SystematicSummaryTableViewCell.h"
#include "app/Modules/SystematicCorner/View/SCListFilterViewController.h"
#include "app/Modules/SystematicCorner/View/SCListViewController.h"
#include "app/Modules/SystematicCorner/View/SCTransactionTypeListViewController.h"
#include "app/Modules/SystematicCorner/View/SystematicCancellationDetailsVC.h"
#include "app/Modules/Transactions/View/FilterRadioTableViewCell.h"
#include "app/Storyboards/AppStoryboard.h"
#include "app/Storyboards/MinimalScenes.h"
#include "app/Storyboards/SceneParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

namespace plenwick {

namespace {

// Paints the root white, lays an 88-point bar across its top and returns the centred title label
// inside it. The bar is handed back through `bar`, which must be set before the title is added
// because the title is placed in it; callers then use it as the parent of their own buttons. The
// plan list and the cancellation screen keep the returned label as an outlet, while the other two
// scenes ignore it.
NavTitleLabel* cornerHeader(ui::SceneBuilder& b, std::string const& title, ui::View** bar)
{
    double width = scenes::widthOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    *bar = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    // Leaving 72 points free on both sides keeps the title centred on the screen itself: at a
    // width of 390 it spans 72 to 318.
    auto* heading = scenes::textLabel<NavTitleLabel>(b, "navigationTitleLabel", title, { 72, 44, width - 144, 44 }, *bar);
    heading->setTextAlignment(ui::TextAlignment::Center);
    return heading;
}

// The handlers in this and the other scenes capture the controller by reference, so the buttons
// must not fire once the controller is gone.
void layoutCornerTypeList(SCTransactionTypeListViewController& vc, ui::SceneBuilder& b)
{
    ui::View* bar = nullptr;
    cornerHeader(b, "Systematic Corner", &bar);
    scenes::barButton(b, bar, "backButton", "Back", { 8, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.backButtonTapped(); });
    // The table takes all of the root below the bar, so its top and the 88 subtracted from the
    // height have to change together.
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 88, scenes::widthOf(b), b.root().bounds().height() - 88 });
    vc.tableView->rowHeight = 56;
}

/// A plan in 120 points: the scheme, two lines of three figures, and the action strip.
std::shared_ptr<ui::TableViewCell> makePlanCell()
{
    // The factory takes no arguments, so it cannot learn the table's width and lays the cell out
    // for the full main screen.
    double width = ui::Window::mainScreenBounds().width();
    // The card is 12 points narrower than the screen, and 8 points on each side of its content
    // leave width - 28 for the three columns. At a width of 388 a column is 120 wide; the columns
    // start at 8, 128 and 248, and the last ends at 368 in a card of 376.
    double column = (width - 28) / 3;
    auto cell = std::make_shared<SCListTableCell>(ui::Coder { "SCListTableCell" });
    cell->setFrame({ 0, 0, width, 120 });
    ui::SceneBuilder b(*cell, nullptr);
    auto* card = b.add<CardView>("cardView", { 6, 3, width - 12, 114 }, cell->contentView());
    cell->schemeNameLabel = b.add<CardHeadingLabel>("schemeNameLabel", { 8, 4, width - 28, 20 }, card);
    double columns[] = { 8, 8 + column, 8 + 2 * column };
    // Each caption and value as high as its line, so that a value never touches its caption.
    cell->folioHeadingLabel = scenes::textLabel(b, "folioHeadingLabel", "Folio No.", { columns[0], 24, column, 17 }, card);
    // The lines of the card meet without gaps: the name from 4 to 24, captions to 41, values to
    // 58, captions to 73, values to 90, then the strip to 114, the card's full height. Making one
    // line taller means moving everything below it.
    cell->folioValueLabel = b.add<GridHeadingLabel>("folioValueLabel", { columns[0], 41, column, 17 }, card);
    cell->amountsHeadingLabel = scenes::textLabel(b, "amountsHeadingLabel", "Amount", { columns[1], 24, column, 17 }, card);
    cell->amountsValueLabel = b.add<GridHeadingLabel>("amountsValueLabel", { columns[1], 41, column, 17 }, card);
    cell->statusHeadingLabel = scenes::textLabel(b, "statusHeadingLabel", "Status", { columns[2], 24, column, 17 }, card);
    cell->statusValueLabel = b.add<GridHeadingLabel>("statusValueLabel", { columns[2], 41, column, 17 }, card);
    cell->startDateHeadingLabel = scenes::textLabel(b, "startDateHeadingLabel", "Start Date", { columns[0], 58, column, 15 }, card);
    cell->startDateLabel = b.add<DarkContentLabel>("startDateLabel", { columns[0], 73, column, 17 }, card);
    cell->endDateHeadingLabel = scenes::textLabel(b, "endDateHeadingLabel", "End Date", { columns[1], 58, column, 15 }, card);
    cell->endDateLabel = b.add<DarkContentLabel>("endDateLabel", { columns[1], 73, column, 17 }, card);
    cell->frequencyHeadingLabel = scenes::textLabel(b, "frequencyHeadingLabel", "Frequency", { columns[2], 58, column, 15 }, card);
    cell->frequencyLabel = b.add<DarkContentLabel>("frequencyLabel", { columns[2], 73, column, 17 }, card);

    auto* strip = b.add<ui::View>("actionStrip", { 0, 90, width - 12, 24 }, card);
    auto height = std::make_shared<ui::LayoutConstraint>(strip, ui::LayoutAttribute::Height, ui::LayoutRelation::Equal, nullptr,
        ui::LayoutAttribute::NotAnAttribute, 1, 40);
    // The strip takes over the constraint and the outlet is only a plain pointer to it. The
    // pointer has to be read before the move on the next line, which leaves `height` empty, and it
    // is good only as long as the constraint lives.
    cell->transactViewHeightConstraint = height.get();
    strip->addConstraint(std::move(height));
    // The handlers capture a plain pointer because the buttons belong to the cell's own view tree;
    // capturing the shared pointer would make the cell keep itself alive.
    auto* raw = cell.get();
    // The two actions start at 8 and at 20 + half, which leaves 12 points between them. At a width
    // of 388 each is 176 wide, spanning 8 to 184 and 196 to 372.
    double half = (width - 36) / 2;
    cell->transactView = b.add<ui::View>("transactView", { 8, 0, half, 24 }, strip);
    cell->transactLabel = b.add<CardHeadingLabel>("transactLabel", { 0, 0, half, 24 }, cell->transactView);
    cell->transactLabel->setTextAlignment(ui::TextAlignment::Center);
    // Covers the whole label and is added after it, so the button lies on top and a tap anywhere
    // on the text reaches it.
    cell->transactButton = b.add<ui::Button>("transactButton", { 0, 0, half, 24 }, cell->transactView);
    cell->transactButton->addTarget(ui::ControlEvent::TouchUpInside, [raw] { raw->transactButtonTapped(); });
    cell->topUpView = b.add<ui::View>("topUpView", { 20 + half, 0, half, 24 }, strip);
    cell->topUpButton = b.add<ui::Button>("topUpButton", { 0, 0, half, 24 }, cell->topUpView);
    cell->topUpButton->setTitle("Top Up", ui::ControlState::Normal);
    cell->topUpButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    cell->topUpButton->addTarget(ui::ControlEvent::TouchUpInside, [raw] { raw->topUpButtonClicked(); });
    b.finish();
    // Runs last, once the outlets are assigned and the views exist, so that any setup it does can
    // reach them.
    cell->awakeFromNib();
    return cell;
}

// Lays out the list of plans. The title label and both heading labels are stored as outlets, so
// their text can be set after the layout has run.
void layoutPlanList(SCListViewController& vc, ui::SceneBuilder& b)
{
    ui::View* bar = nullptr;
    vc.navigationTitleLabel = cornerHeader(b, "", &bar);
    scenes::barButton(b, bar, "backButton", "Back", { 8, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.backButtonTapped(); });
    double width = scenes::widthOf(b);
    scenes::barButton(b, bar, "filterButton", "Filter", { width - 80, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.filterTapped(); });
    vc.registrationLabel = b.add<PageHeadingLabel>("registrationLabel", { 16, 96, 210, 24 });
    // Starts where the registration label ends, at 226, and stops 16 points short of the right
    // edge. At a width of 390 it is 148 wide and ends at 374.
    vc.totalTransactionCountLabel = b.add<PageHeadingLabel>("totalTransactionCountLabel", { 226, 96, width - 242, 24 });
    // The count starts hidden and nothing in this layout shows it; that is left to later code.
    vc.totalTransactionCountLabel->setHidden(true);
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 124, width, b.root().bounds().height() - 124 });
    // This table runs to the bottom of the root, while the tab root screens that make the same
    // call end their tables above the tab bar. Hence the explicit offset of minus the bar's
    // height, where those screens use the default.
    keepClearOfFloatingButton(*vc.tableView, -ui::TabBar::height);
    // The identifier is the same string that makePlanCell gives its Coder; keep the two equal when
    // renaming the cell.
    vc.tableView->registerCell("SCListTableCell", makePlanCell);
}

void layoutCornerFilter(SCListFilterViewController& vc, ui::SceneBuilder& b)
{
    ui::View* bar = nullptr;
    cornerHeader(b, "Filter", &bar);
    double width = scenes::widthOf(b);
    double height = b.root().bounds().height();
    scenes::barButton(b, bar, "closeButton", "Close", { width - 80, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.dissmissTapped(); });
    // Ends at height - 82, which leaves 10 points above the Done button at height - 72. On a root
    // 844 high the table spans 88 to 762 and the button 772 to 820.
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 88, width, height - 170 });
    vc.tableView->rowHeight = 48;
    vc.tableView->separatorStyle = ui::TableViewCellSeparatorStyle::None;
    vc.tableView->registerCell("FilterRadioTableViewCell", []() -> std::shared_ptr<ui::TableViewCell> {
        // If getView yields no cell, a directly constructed one is returned instead, so the table
        // still gets a cell. The declared return type converts both results to the base cell
        // pointer.
        if (auto cell = getView<FilterRadioTableViewCell>())
            return cell;
        return std::make_shared<FilterRadioTableViewCell>();
    });
    auto* done = b.add<BlueButton>("doneButton", { 24, height - 72, width - 48, 48 });
    done->setTitle("Done", ui::ControlState::Normal);
    done->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.doneTapped(); });
}

// Builds a summary row of a title over its detail: in the 60-point cell the title takes 6 to 26
// and the detail 28 to 52. As with the plan cell, the outlets are filled before awakeFromNib is
// called.
std::shared_ptr<ui::TableViewCell> makeSummaryCell()
{
    auto cell = std::make_shared<SystematicSummaryTableViewCell>(ui::Coder { "SystematicSummaryTableViewCell" });
    double width = ui::Window::mainScreenBounds().width();
    cell->setFrame({ 0, 0, width, 60 });
    ui::SceneBuilder b(*cell, nullptr);
    cell->titleLabel = b.add<LightContentLabel>("titleLabel", { 16, 6, width - 32, 20 }, cell->contentView());
    cell->detailLabel = b.add<DarkContentLabel>("detailLabel", { 16, 28, width - 32, 24 }, cell->contentView());
    b.finish();
    cell->awakeFromNib();
    return cell;
}

void layoutCancellation(SystematicCancellationDetailsVC& vc, ui::SceneBuilder& b)
{
    ui::View* bar = nullptr;
    vc.navTitleLabel = cornerHeader(b, "", &bar);
    double width = scenes::widthOf(b);
    double height = b.root().bounds().height();
    // The notice is created apart from the builder and is not added to the root here. The
    // controller's shared pointer is what keeps it alive until it is placed somewhere.
    vc.noticeView = std::make_shared<ui::View>(ui::Rect { 0, 0, width, 56 });
    auto notice = std::make_shared<DarkContentLabel>(ui::Rect { 16, 8, width - 32, 40 });
    // Two lines share the 40-point label, which sits 8 points from the top and bottom of the
    // 56-point notice.
    notice->setNumberOfLines(2);
    notice->setText("Please check the details below. Confirm cancels the registration.");
    vc.noticeView->addSubview(notice);
    // The rows scroll above the buttons, the last one clear of them.
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 88, width, height - 88 - 88 });
    vc.tableView->separatorStyle = ui::TableViewCellSeparatorStyle::None;
    vc.tableView->registerCell("SystematicSummaryTableViewCell", makeSummaryCell);
    // Margins of 24 at both edges and a gap of 16 between the buttons make up the 64. At a width
    // of 390 each button is 163 wide, Cancel from 24 to 187 and Confirm from 203 to 366. They
    // start at height - 72, 16 points below the end of the table.
    double button = (width - 64) / 2;
    auto* cancel = b.add<WhiteButton>("cancelButton", { 24, height - 72, button, 48 });
    cancel->setTitle("Cancel", ui::ControlState::Normal);
    cancel->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.cancelAction(); });
    auto* confirm = b.add<BlueButton>("confirmButton", { 40 + button, height - 72, button, 48 });
    confirm->setTitle("Confirm", ui::ControlState::Normal);
    confirm->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.confirmAction(); });
}

}

// Ties each identifier to a controller type and to the function that lays it out. It has to run
// before one of these scenes is asked for by name.
void registerSystematicCornerStoryboard()
{
    // Held by reference so that the scenes are added to the registered storyboard and not to a
    // copy.
    auto& board = ui::Storyboard::define("SystematicCorner");
    board.scene<SCTransactionTypeListViewController>("SCTransactionTypeListViewController", layoutCornerTypeList);
    board.scene<SCListViewController>("SCListViewController", layoutPlanList);
    board.scene<SCListFilterViewController>("SCListFilterViewController", layoutCornerFilter);
    board.scene<SystematicCancellationDetailsVC>("SystematicCancellationDetailsVC", layoutCancellation);
}

}
