// The "MyFolio" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/CardView.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/MyFolio/View/MyFolioDetailTableCell.h"
#include "app/Modules/MyFolio/View/MyFolioDetailViewController.h"
#include "app/Modules/MyFolio/View/MyFolioTableViewCell.h"
#include "app/Modules/MyFolio/View/MyFolioViewController.h"
#include "app/Storyboards/HoldingsScene.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

#include <algorithm>

namespace plenwick {

std::shared_ptr<ui::TableViewCell> makeMyFolioTableViewCell(double width)
{
    auto cell = std::make_shared<MyFolioTableViewCell>(ui::Coder { "MyFolioTableViewCell" });
    cell->setFrame({ 0, 0, width, 64 });
    ui::SceneBuilder b(*cell, nullptr);
    cell->cardView = b.add<CardView>("cardView", { 12, 6, width - 24, 52 }, cell->contentView());
    cell->folioNumberLabel = b.add<LightContentLabel>("folioNumberLabel", { 16, 14, width - 56, 24 }, cell->cardView);
    b.finish();
    cell->awakeFromNib();
    return cell;
}

namespace {

/// The room a list that reaches the screen's foot keeps under its last row.
constexpr double listEndRoom = 24;

std::shared_ptr<ui::TableViewCell> makeMyFolioHoldingCell(double width)
{
    auto cell = std::make_shared<MyFolioDetailTableCell>(ui::Coder { "MyFolioDetailTableCell" });
    ui::SceneBuilder b(*cell, nullptr);
    layoutHoldingCell(*cell, b, width, MyFolioDetailViewController::rowHeight);
    // Under the Avg NAV figure, whose column it shares, and inside the card.
    double transactTop = cell->avgNavLabel->frame().maxY() + 4;
    auto* transact = b.add<ui::Button>("transactButton", { width - 103, transactTop, 84, 26 }, cell->schemeNameLabel->superview());
    transact->setTitle("Transact", ui::ControlState::Normal);
    transact->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    transact->setBackgroundColor(AppColors::blue);
    transact->layer().cornerRadius = 4;
    auto* raw = cell.get();
    transact->addTarget(ui::ControlEvent::TouchUpInside, [raw] { raw->transactButtonTapped(); });
    cell->transactButton = transact;
    // On a narrow card the as-on date would run under Transact: the pair follows the XIRR value.
    double transactLeft = transact->frame().minX() - 4;
    if (cell->asOnDateLabel->frame().maxX() > transactLeft) {
        auto xirr = cell->xirrLabel->frame();
        cell->xirrLabel->setFrame({ xirr.minX(), xirr.minY(), 44, xirr.height() });
        double heading = xirr.minX() + 44;
        auto date = cell->asOnDateLabel->frame();
        cell->asOnDateHeadingLabel->setFrame({ heading, date.minY(), 40, date.height() });
        cell->asOnDateLabel->setFrame({ heading + 40, date.minY(), std::min(date.width(), transactLeft - heading - 40), date.height() });
    }
    b.finish();
    cell->awakeFromNib();
    return cell;
}

void layoutFolioList(MyFolioViewController& vc, ui::SceneBuilder& b)
{
    layoutMinimalScreen(vc, b, "My Folios");
    auto phone = b.root().bounds();
    double width = phone.width();
    vc.folioListTableView = b.add<ui::TableView>("folioListTableView", { 0, 96, width, phone.height() - 96 });
    vc.folioListTableView->rowHeight = 64;
    vc.folioListTableView->registerCell("MyFolioTableViewCell", [width] { return makeMyFolioTableViewCell(width); });
}

void layoutFolioHoldings(MyFolioDetailViewController& vc, ui::SceneBuilder& b)
{
    layoutHoldings(vc, b);
    // The list reaches the screen's foot: it ends with room under the last card, so that its
    // Transact is not pressed against the foot (where the floating button shows, its rule gives
    // the list the room the button takes).
    auto inset = vc.tableView->contentInset();
    inset.bottom = std::max(inset.bottom, listEndRoom);
    vc.tableView->setContentInset(inset);
    double width = b.root().bounds().width();
    vc.tableView->registerCell("MyFolioDetailTableCell", [width] { return makeMyFolioHoldingCell(width); });
}

}

void registerMyFolioStoryboard()
{
    auto& board = ui::Storyboard::define("MyFolio");
    board.scene<MyFolioViewController>("MyFolioViewController", layoutFolioList);
    board.scene<MyFolioDetailViewController>("MyFolioDetailViewController", layoutFolioHoldings);
}

}
