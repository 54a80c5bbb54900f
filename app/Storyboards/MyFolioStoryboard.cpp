// The "MyFolio" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/CardView.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/MyFolio/View/MyFolioDetailTableCell.h"
#include "app/Modules/MyFolio/View/MyFolioDetailViewController.h"
#include "app/Modules/MyFolio/View/MyFolioTableViewCell.h"
#include "app/Modules/MyFolio/View/MyFolioViewController.h"
#include "app/Storyboards/HoldingsScene.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

namespace plenwick {

std::shared_ptr<ui::TableViewCell> makeMyFolioTableViewCell()
{
    auto cell = std::make_shared<MyFolioTableViewCell>(ui::Coder { "MyFolioTableViewCell" });
    cell->setFrame({ 0, 0, 375, 64 });
    ui::SceneBuilder b(*cell, nullptr);
    cell->cardView = b.add<CardView>("cardView", { 12, 6, 351, 52 }, cell->contentView());
    cell->folioNumberLabel = b.add<LightContentLabel>("folioNumberLabel", { 16, 14, 319, 24 }, cell->cardView);
    b.finish();
    cell->awakeFromNib();
    return cell;
}

namespace {

std::shared_ptr<ui::TableViewCell> makeHoldingCell()
{
    auto cell = std::make_shared<MyFolioDetailTableCell>(ui::Coder { "MyFolioDetailTableCell" });
    ui::SceneBuilder b(*cell, nullptr);
    layoutHoldingCell(*cell, b, 120);
    auto* transact = b.add<ui::Button>("transactButton", { 272, 86, 84, 26 }, cell->schemeNameLabel->superview());
    transact->setTitle("Transact", ui::ControlState::Normal);
    transact->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    transact->setBackgroundColor(AppColors::blue);
    transact->layer().cornerRadius = 4;
    auto* raw = cell.get();
    transact->addTarget(ui::ControlEvent::TouchUpInside, [raw] { raw->transactButtonTapped(); });
    cell->transactButton = transact;
    b.finish();
    cell->awakeFromNib();
    return cell;
}

void layoutFolioList(MyFolioViewController& vc, ui::SceneBuilder& b)
{
    layoutMinimalScreen(vc, b, "My Folios");
    vc.folioListTableView = b.add<ui::TableView>("folioListTableView", { 0, 96, 375, 716 });
    vc.folioListTableView->rowHeight = 64;
    vc.folioListTableView->registerCell("MyFolioTableViewCell", makeMyFolioTableViewCell);
}

void layoutFolioHoldings(MyFolioDetailViewController& vc, ui::SceneBuilder& b)
{
    layoutHoldings(vc, b);
    vc.tableView->registerCell("MyFolioDetailTableCell", makeHoldingCell);
}

}

void registerMyFolioStoryboard()
{
    auto& board = ui::Storyboard::define("MyFolio");
    board.scene<MyFolioViewController>("MyFolioViewController", layoutFolioList);
    board.scene<MyFolioDetailViewController>("MyFolioDetailViewController", layoutFolioHoldings);
}

}
