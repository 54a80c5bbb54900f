// The "Portfolio" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/Portfolio/View/PortfolioTableCell.h"
#include "app/Modules/Portfolio/View/PortfoliosListViewController.h"
#include "app/Storyboards/HoldingsScene.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TableView.h"

namespace plenwick {

namespace {

// Makes a holding card by the shared layout, in a row 221 points high. The layout sets the
// outlets, so it has to run before `awakeFromNib`.
std::shared_ptr<ui::TableViewCell> makePortfolioCell(double width)
{
    auto cell = std::make_shared<PortfolioTableCell>(ui::Coder { "PortfolioTableCell" });
    ui::SceneBuilder b(*cell, nullptr);
    layoutHoldingCell(*cell, b, width, 221);
    b.finish();
    cell->awakeFromNib();
    return cell;
}

void layoutPortfolio(PortfoliosListViewController& vc, ui::SceneBuilder& b)
{
    // First, since it creates the table that the lines below read and resize.
    layoutHoldings(vc, b);
    // This screen keeps the tab bar: the list ends above it.
    auto frame = vc.tableView->frame();
    // The top stays where it is; only the foot moves up, on to the tab bar's top edge.
    frame.size.height -= ui::TabBar::height;
    vc.tableView->setFrame(frame);
    // With the foot on that edge, the default offset of 0 is the right one.
    keepClearOfFloatingButton(*vc.tableView);
    double width = frame.width();
    // Uses the shortened frame's width, which the resize left unchanged.
    vc.tableView->registerCell("PortfolioTableCell", [width] { return makePortfolioCell(width); });
}

}

void registerPortfolioStoryboard()
{
    auto& board = ui::Storyboard::define("Portfolio");
    board.scene<PortfoliosListViewController>("PortfoliosListViewController", layoutPortfolio);
}

}
