// The "Dashboard" storyboard: the dashboard's pages and the asset-class details.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CardView.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Helper/Constants.h"
#include "app/Modules/Dashboard/View/AumDetailsViewController.h"
#include "app/Modules/Dashboard/View/ContributorChangeFilterViewController.h"
#include "app/Modules/Dashboard/View/ContributorChangeViewController.h"
#include "app/Modules/Dashboard/View/InvestmentOverviewCollectionViewCell.h"
#include "app/Modules/Dashboard/View/InvestorOverviewViewController.h"
#include "app/Modules/Dashboard/View/TransactionStatusViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "app/Storyboards/SceneParts.h"
#include "platform/services/FloatingActionButton.h"
#include "platform/services/LineChartView.h"
#include "platform/services/PieChartView.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TableView.h"

#include <algorithm>

namespace plenwick {

namespace {

// Used three times: to size the pages, to keep the overview's tiles clear of the floating button,
// and to find the tab bar's top from inside the status page. Those sums agree only because they
// share this one value.
constexpr double pageDotsHeight = 41;

// The pages fill the pager's area: below the dashboard's header, above the dots and the tab bar.
ui::Size pageSize(ui::SceneBuilder& b)
{
    // Reads the root's current bounds, so it has to be called while the root still has the phone's
    // size. The page layouts call it first and only then shrink the root; a second call after that
    // would take the header, tab bar and dots off again. A phone 812 high leaves 812 - 88 - 41 =
    // 683, less the tab bar's height.
    auto phone = b.root().bounds();
    return { phone.width(), phone.height() - 88 - ui::TabBar::height - pageDotsHeight };
}

// Two tiles a row: `width` is the collection's.
std::shared_ptr<ui::CollectionViewCell> makeTile(double width)
{
    // The 10 points taken off are the gap between the two tiles. A collection 355 wide, as on a
    // 375 phone, gives tiles of 172.5, and the card inside, 2 points in from each side, is 168.5
    // wide.
    double tile = (width - 10) / 2;
    auto cell = std::make_shared<InvestmentOverviewCollectionViewCell>(ui::Coder { "InvestmentOverviewCollectionViewCell" });
    cell->setFrame({ 0, 0, tile, 52 });
    ui::SceneBuilder b(*cell, nullptr);
    auto* card = b.add<CardView>("cardView", { 2, 2, tile - 4, 48 }, cell->contentView());
    cell->titleLabel = b.add<ui::Label>("titleLabel", { 8, 4, tile - 20, 20 }, card);
    cell->amountLabel = b.add<ui::Label>("amountLabel", { 8, 24, tile - 20, 20 }, card);
    b.finish();
    // `awakeFromNib` comes after the outlets are set and the builder is finished, in the order
    // UIKit uses for a nib, so that the cell's own set-up code can reach its labels. Called
    // earlier, it would find them empty. The other cell makers keep the same order.
    cell->awakeFromNib();
    return cell;
}

void layoutOverview(InvestorOverviewViewController& vc, ui::SceneBuilder& b)
{
    auto page = pageSize(b);
    // The scene is shown as a page in the pager, so its root takes the page's size and not the
    // phone's. The frames below are measured from that smaller root.
    b.root().setFrame({ 0, 0, page.width, page.height });
    b.root().setBackgroundColor(ui::Color::white());
    // The 45 points are the outer margins of 16 and a gap of 13, so the right column starts at 16
    // + half + 13, written below as `29 + half`. A 375 wide page gives columns of 165 and captions
    // at size 17; a 320 wide one gives 137.5, which is under 160, so size 14.
    double half = (page.width - 45) / 2;
    // On a narrow phone the captions take a smaller size so that "Total Market Value" stays whole.
    auto captionFont = ui::Font::systemFont(half < 160 ? 14 : 17);
    for (auto* caption : { scenes::textLabel(b, "totalCostCaption", "Total Cost Value", { 16, 5, half, 21 }),
             scenes::textLabel(b, "totalMarketCaption", "Total Market Value", { 29 + half, 5, half, 21 }) }) {
        caption->setTextColor(AppColors::grey);
        caption->setFont(captionFont);
    }
    vc.totalCostValueLabel = b.add<ui::Label>("totalCostValueLabel", { 16, 26, half, 26 });
    vc.totalMarketValueLabel = b.add<ui::Label>("totalMarketValueLabel", { 29 + half, 26, half, 26 });
    for (auto* total : { vc.totalCostValueLabel.get(), vc.totalMarketValueLabel.get() }) {
        total->setFont(AppFonts::medium(18));
        total->setTextColor(AppColors::darkBlue);
    }
    // The chart gives way on a short phone so two rows of tiles still show under it; it spans the
    // page, so that a value text set beside a thin ring has room and the ring stays large.
    double chart = std::clamp(page.height - 64 - 16 - 126, 150.0, 250.0);
    // The height is what remains after 64 above the chart, a gap of 16 and 126 for the tiles, held
    // between 150 and 250. A page 400 high gives 194; 500 would give 294 and is cut to 250; 340
    // would give 134 and is raised to 150, at the tiles' expense.
    vc.chartView = b.add<services::PieChartView>("chartView", { 16, 64, page.width - 32, chart });
    double tilesTop = 64 + chart + 16;
    double tilesWidth = page.width - 20;
    // The list ends 10 points above the page's foot. The same 10 appears in the call below, so the
    // two have to change together.
    vc.collectionView = b.add<ui::CollectionView>("collectionView", { 10, tilesTop, tilesWidth, page.height - tilesTop - 10 });
    // The page ends over the dots; the tiles' foot lies that far and 10 points more over the tab bar.
    keepClearOfFloatingButton(*vc.collectionView, pageDotsHeight + 10);
    // The width is captured by value because the closure is kept for making cells later, when this
    // function's locals are gone.
    vc.collectionView->registerCell("InvestmentOverviewCollectionViewCell", [tilesWidth] { return makeTile(tilesWidth); });
}

std::shared_ptr<ui::TableViewCell> makeTopScheme(double width)
{
    auto cell = std::make_shared<TopSchemeTableViewCell>(ui::Coder { "TopSchemeTableViewCell" });
    // The row is 58 high: the title takes 6 to 28 and the amount 30 to 50, both with side margins
    // of 16.
    cell->setFrame({ 0, 0, width, 58 });
    ui::SceneBuilder b(*cell, nullptr);
    cell->titleLabel = b.add<PageHeadingLabel>("titleLabel", { 16, 6, width - 32, 22 }, cell->contentView());
    cell->amountLabel = b.add<ui::Label>("amountLabel", { 16, 30, width - 32, 20 }, cell->contentView());
    b.finish();
    cell->awakeFromNib();
    return cell;
}

// Unlike the pager's pages this screen covers the whole phone, so it uses the root's bounds as
// they are and leaves the root's frame alone.
void layoutDashboardDetails(AumDetailsViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto phone = b.root().bounds();
    double width = phone.width();
    vc.statusView = b.add<ui::View>("statusView", { 0, 0, width, 44 });
    // No background is set here for the status, navigation and header views, while the back title
    // and the two figures are white on a white root. They can be read only once those views have
    // been given a darker colour.
    vc.navBarView = b.add<ui::View>("navBarView", { 0, 44, width, 44 });
    auto* back = b.add<ui::Button>("backButton", { 8, 0, 72, 44 }, vc.navBarView);
    back->setTitle("Back", ui::ControlState::Normal);
    back->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    back->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.backTapped(); });
    vc.titleLabel = b.add<NavTitleLabel>("titleLabel", { 88, 0, width - 176, 44 }, vc.navBarView);
    vc.titleLabel->setTextAlignment(ui::TextAlignment::Center);
    vc.headerView = b.add<ui::View>("headerView", { 0, 88, width, 80 });
    // The 40 points are margins of 16 at the sides and a gap of 8. At a width of 375 each half is
    // 167.5, the amount starts at 191.5 and ends at 359, 16 short of the edge.
    double half = (width - 40) / 2;
    vc.percentLabel = b.add<ui::Label>("percentLabel", { 16, 10, half, 30 }, vc.headerView);
    vc.amountLabel = b.add<ui::Label>("amountLabel", { 24 + half, 10, half, 30 }, vc.headerView);
    for (auto* figure : { vc.percentLabel.get(), vc.amountLabel.get() }) {
        figure->setFont(AppFonts::medium(20));
        figure->setTextColor(ui::Color::white());
    }
    vc.headerLabel = b.add<PageHeadingLabel>("headerLabel", { 16, 176, width - 32, 28 });
    // Starts 4 points under the heading, which ends at 176 + 28 = 204, and runs to the bottom of
    // the phone.
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 208, width, phone.height() - 208 });
    vc.tableView->registerCell("TopSchemeTableViewCell", [width] { return makeTopScheme(width); });
}

void layoutStatus(TransactionStatusViewController& vc, ui::SceneBuilder& b)
{
    auto page = pageSize(b);
    b.root().setFrame({ 0, 0, page.width, page.height });
    b.root().setBackgroundColor(ui::Color::white());
    // A failed read's band goes under the tiles and View All, above the floating "+": where two
    // rows of tiles leave it no room (a short phone), the four stand in one row and View All
    // beside the title, so the page keeps every tile and View All clear of the band.
    services::FloatingActionButtonConfiguration button;
    // The page ends where the dots begin, so adding their height gives the tab bar's top in the
    // page's own coordinates. The button's margin and size come from a default configuration; the
    // sum holds only for a floating button shown with those defaults. The last 8 points are spare
    // room above it.
    double plusTop = page.height + pageDotsHeight - button.margin - button.size - 8; // the tab bar's top less the "+"
    // The bottom of View All in the two-row layout, 268 + 44. It must follow that button's frame;
    // the tiles above it end at 44 + 100 + 12 + 100 = 256.
    constexpr double twoRowsEnd = 312;
    // The band fits if it can start 4 points under View All and end no lower than `plusTop`;
    // ending exactly there still counts as fitting. This one flag then picks the margins, gaps,
    // sizes and fonts below, so the two arrangements cannot get mixed.
    bool twoRows = twoRowsEnd + 4 + emptyViewFrame().height() <= plusTop;
    auto* title = scenes::textLabel(b, "statusTitle", "Last 15 days", { 16, 8, page.width - 32, 24 });
    title->setFont(AppFonts::medium(16));
    auto* viewAll = b.add<ui::Button>("viewAllButton", { 16, 268, page.width - 32, 44 });
    viewAll->setTitle("View All Transactions", ui::ControlState::Normal);
    viewAll->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    viewAll->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.viewAllTransactionsTapped(); });
    // Both views were placed for two rows and are moved here. View All now ends 12 points from the
    // right edge, and the title ends at the page's width less 184, 8 points before the button
    // starts.
    if (!twoRows) {
        viewAll->titleLabel()->setFont(AppFonts::regular(15));
        viewAll->setFrame({ page.width - 176, 4, 164, 32 });
        title->setFrame({ 12, 8, page.width - 196, 24 });
    }
    double margin = twoRows ? 16 : 12;
    double gap = twoRows ? 16 : 6;
    int perRow = twoRows ? 2 : 4;
    // Takes the side margins and the gaps between tiles off the width and shares out the rest. Two
    // a row on a 375 wide page gives (375 - 32 - 16) / 2 = 163.5; four a row on a 320 wide one
    // gives (320 - 24 - 18) / 4 = 69.5.
    double tileWidth = (page.width - 2 * margin - (perRow - 1) * gap) / perRow;
    double tileHeight = twoRows ? 100 : 60;
    // Holds pointers to the controller's outlets, not copies, so that the loop can fill the
    // outlets themselves. The table is needed only during this call.
    struct Tile {
        char const* name;
        char const* title;
        ui::Color color;
        ui::Outlet<ui::View>* view;
        ui::Outlet<ui::Label>* count;
    };
    Tile const tiles[] = {
        { "processedView", "Processed", ui::Color::rgb255(39, 174, 96), &vc.processedView, &vc.processedCountLabel },
        { "pendingView", "Pending", ui::Color::rgb255(242, 153, 74), &vc.pendingView, &vc.pendingCountLabel },
        { "reversedView", "Reversed", AppColors::blue, &vc.reversedView, &vc.reversedCountLabel },
        { "rejectedView", "Rejected", ui::Color::rgb255(242, 22, 22), &vc.rejectedView, &vc.rejectedCountLabel },
    };
    // The count is written out, so a tile added to or removed from the table needs a change here
    // as well.
    for (int index = 0; index < 4; ++index) {
        auto const& tile = tiles[index];
        // The remainder gives the column and the whole-number division the row. Index 3 with two a
        // row is column 1, row 1: on a 375 wide page x is 16 + 179.5 = 195.5 and y is 44 + 112 =
        // 156. With four a row it is column 3, row 0, so y stays at 40.
        double x = margin + (index % perRow) * (tileWidth + gap);
        double y = (twoRows ? 44 : 40) + (index / perRow) * (tileHeight + 12);
        auto* card = b.add<CardView>(tile.name, { x, y, tileWidth, tileHeight });
        *tile.view = card;
        double inset = twoRows ? 12 : 6;
        // The choices inside the braces are written as 12.0 and 4.0 because an int picked at run
        // time would be a narrowing conversion to double there, which does not compile.
        auto* count = b.add<ui::Label>(std::string(tile.name) + "Count", { inset, twoRows ? 12.0 : 4.0, tileWidth - 2 * inset, twoRows ? 40.0 : 30.0 }, card);
        count->setFont(AppFonts::medium(twoRows ? 32 : 24));
        count->setTextColor(tile.color);
        *tile.count = count;
        auto* caption = scenes::textLabel(b, std::string(tile.name) + "Title", tile.title,
            { inset, twoRows ? 60.0 : 36.0, tileWidth - 2 * inset, twoRows ? 24.0 : 18.0 }, card);
        caption->setTextColor(AppColors::darkBlue);
        // In one row a tile on a 320 wide page has only 69.5 - 12 = 57.5 points for its caption,
        // hence the smaller font.
        if (!twoRows)
            caption->setFont(AppFonts::regular(12));
    }
    // The loop names each count label after its tile, as in "processedViewCount". These lines
    // replace that with the outlet's name, so a lookup by name has to use the outlet's. They must
    // come after the loop, which is what sets the outlets.
    vc.processedCountLabel->name = "processedCountLabel";
    vc.pendingCountLabel->name = "pendingCountLabel";
    vc.reversedCountLabel->name = "reversedCountLabel";
    vc.rejectedCountLabel->name = "rejectedCountLabel";
}

// One tile takes the full width of the list, unlike the overview's two a row.
std::shared_ptr<ui::CollectionViewCell> makeContributorTile(double width)
{
    auto cell = std::make_shared<ContributorCollectionViewCell>(ui::Coder { "ContributorCollectionViewCell" });
    cell->setFrame({ 0, 0, width, 52 });
    ui::SceneBuilder b(*cell, nullptr);
    auto* card = b.add<CardView>("cardView", { 2, 2, width - 4, 48 }, cell->contentView());
    cell->schemeNameLabel = b.add<ui::Label>("schemeNameLabel", { 8, 4, width - 20, 20 }, card);
    // The 32 points cover the card's own inset of 4 in all, 8 at each end and 12 between the
    // labels. With a width of 365 each half is 166.5; the percentage runs from 186.5 to 353, 8
    // short of the card's edge at 361, and lines up with the end of the scheme name.
    double half = (width - 32) / 2;
    cell->schemeAmountLabel = b.add<ui::Label>("schemeAmountLabel", { 8, 24, half, 20 }, card);
    cell->schemePercentLabel = b.add<ui::Label>("schemePercentLabel", { 20 + half, 24, half, 20 }, card);
    cell->schemePercentLabel->setTextAlignment(ui::TextAlignment::Right);
    b.finish();
    cell->awakeFromNib();
    return cell;
}

void layoutContributors(ContributorChangeViewController& vc, ui::SceneBuilder& b)
{
    auto page = pageSize(b);
    b.root().setFrame({ 0, 0, page.width, page.height });
    b.root().setBackgroundColor(ui::Color::white());
    // The title's width leaves it ending 96 points from the right edge, 8 before the filter button
    // begins.
    scenes::textLabel(b, "contributorTitle", "Top Contributors", { 16, 8, page.width - 112, 24 })->setFont(AppFonts::medium(16));
    auto* filter = b.add<ui::Button>("filterButton", { page.width - 88, 4, 80, 32 });
    filter->setTitle("Filter", ui::ControlState::Normal);
    filter->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    filter->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.filterTapped(); });
    // The chart keeps its height; the list takes what is left above it.
    double chart = std::min(250.0, page.height / 2 - 8);
    double tileWidth = page.width - 10;
    // The 60 points are 36 above the list, 8 between list and chart and 16 under the chart. A page
    // 600 high has a 250 chart at 334 to 584 and a list from 36 to 326. At 400 the chart drops to
    // 192 and the list gets 148.
    vc.collectionView = b.add<ui::CollectionView>("collectionView", { 5, 36, tileWidth, page.height - chart - 60 });
    vc.collectionView->registerCell("ContributorCollectionViewCell", [tileWidth] { return makeContributorTile(tileWidth); });
    vc.lineChartView = b.add<services::LineChartView>("lineChartView", { 10, page.height - chart - 16, page.width - 20, chart });
}

std::shared_ptr<ui::TableViewCell> makeFilterRow(double width)
{
    auto cell = std::make_shared<ContributorFilterTableViewCell>(ui::Coder { "ContributorFilterTableViewCell" });
    // The height matches the `rowHeight` of 48 set on the filter's table, and the button and title
    // are centred in it by their frames: 10 + 28 + 10 and 7 + 34 + 7.
    cell->setFrame({ 0, 0, width, 48 });
    ui::SceneBuilder b(*cell, nullptr);
    cell->radioButton = b.add<ui::Button>("radioButton", { 16, 10, 28, 28 }, cell->contentView());
    // The button shows its choice through its state alone: selecting it swaps the hollow circle
    // for the full one, with no image to change.
    cell->radioButton->setTitle("○", ui::ControlState::Normal);
    cell->radioButton->setTitle("●", ui::ControlState::Selected);
    cell->radioButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    cell->radioButton->setUserInteractionEnabled(false); // the row takes the tap
    cell->titleLabe = b.add<DarkContentLabel>("titleLabe", { 56, 7, width - 72, 34 }, cell->contentView());
    b.finish();
    cell->awakeFromNib();
    return cell;
}

void layoutDashboardFilter(ContributorChangeFilterViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto phone = b.root().bounds();
    double width = phone.width();
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    auto* title = b.add<NavTitleLabel>("titleLabel", { 88, 44, width - 176, 44 }, header);
    title->setText("Filter");
    title->setTextAlignment(ui::TextAlignment::Center);
    auto* close = b.add<ui::Button>("closeButton", { width - 80, 44, 72, 44 }, header);
    close->setTitle("Close", ui::ControlState::Normal);
    close->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    close->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.dissmissTapped(); });
    // Everything at the foot is measured from this value. On a phone 812 high Done starts at 730
    // and ends at 778, and the table, 632 high from 88, ends at 720, 10 points above it.
    double doneTop = phone.height() - 82;
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 88, width, doneTop - 98 }, nullptr);
    vc.tableView->rowHeight = 48;
    vc.tableView->registerCell("ContributorFilterTableViewCell", [width] { return makeFilterRow(width); });
    auto* done = b.add<BlueButton>("doneButton", { 24, doneTop, width - 48, 48 });
    done->setTitle("Done", ui::ControlState::Normal);
    done->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.doneTapped(); });
}

}

// The overview, the status and the contributors lay themselves out at the pager's page size; the
// details and the filter use the full phone. A new scene has to choose between the two, since a
// pager page that kept the phone's height would run under the dots and the tab bar.
void registerDashboardStoryboard()
{
    auto& board = ui::Storyboard::define("Dashboard");
    board.scene<InvestorOverviewViewController>("InvestorOverviewViewController", layoutOverview);
    board.scene<AumDetailsViewController>("AumDetailsViewController", layoutDashboardDetails);
    board.scene<TransactionStatusViewController>("TransactionStatusViewController", layoutStatus);
    board.scene<ContributorChangeViewController>("ContributorChangeViewController", layoutContributors);
    board.scene<ContributorChangeFilterViewController>("ContributorChangeFilterViewController", layoutDashboardFilter);
}

}
