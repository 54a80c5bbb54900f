// The "SavedItems" storyboard: its scene, and the nibs of its two rows.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/Modules/SavedItems/View/SavedItemCells.h"
#include "app/Modules/SavedItems/View/SavedItemsListViewController.h"
#include "app/Storyboards/FormSceneParts.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Nib.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

namespace plenwick {

namespace {

// Heading, name and date on the left; edit and delete on the right (the cell follows the
// table's width at layout).
template<class Cell>
void layoutRow(Cell& cell, ui::SceneBuilder& b, GridHeadingLabel*& heading)
{
    double width = ui::Window::mainScreenBounds().width();
    cell.setFrame({ 0, 0, width, 110 });
    auto* content = cell.contentView();
    // The buttons as wide as their titles and a little more; the texts end 4 points before Edit
    // (the cell keeps these measures as it follows the table's width).
    double textWidth = width - 16 - 104;
    heading = b.add<GridHeadingLabel>("heading", { 16, 10, textWidth, 20 }, content);
    cell.nameLabel = b.add<CardHeadingLabel>("nameLabel", { 16, 34, textWidth, 44 }, content);
    cell.nameLabel->setNumberOfLines(2);
    cell.initiateDateLabel = b.add<ui::Label>("initiateDateLabel", { 16, 80, textWidth, 20 }, content);
    cell.editButton = b.add<ui::Button>("editButton", { width - 100, 33, 40, 44 }, content);
    cell.editButton->setTitle("Edit", ui::ControlState::Normal);
    cell.editButton->setTitleColor(AppColors::darkBlue, ui::ControlState::Normal);
    cell.deleteButton = b.add<ui::Button>("deleteButton", { width - 60, 33, 52, 44 }, content);
    cell.deleteButton->setTitle("Delete", ui::ControlState::Normal);
    cell.deleteButton->setTitleColor(AppColors::darkBlue, ui::ControlState::Normal);
}

}

void registerSavedItemsStoryboard()
{
    ui::Nib::registerView<SavedItemsTableCell>("SavedItemsTableCell", [](SavedItemsTableCell& cell, ui::SceneBuilder& b) {
        GridHeadingLabel* heading = nullptr;
        layoutRow(cell, b, heading);
        cell.transactionTypeLabel = heading;
    });
    ui::Nib::registerView<SavedFolioTableViewCell>("SavedFolioTableViewCell", [](SavedFolioTableViewCell& cell, ui::SceneBuilder& b) {
        GridHeadingLabel* heading = nullptr;
        layoutRow(cell, b, heading);
        cell.holdingStatusLabel = heading;
    });

    auto& board = ui::Storyboard::define("SavedItems");
    board.scene<SavedItemsListViewController>("SavedItemsListViewController", [](SavedItemsListViewController& vc, ui::SceneBuilder& b) {
        layoutMinimalScreen(vc, b, "Saved Items");
        vc.tableView = addListAboveTabBar(b, "tableView", 88);
        vc.tableView->separatorStyle = ui::TableViewCellSeparatorStyle::None;
        vc.tableView->setHidden(true);
    });
}

}
