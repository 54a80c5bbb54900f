// The "Favourites" storyboard: its scene and the row's nib.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/Modules/Favourites/View/FavoriteFilterViewController.h"
#include "app/Modules/Favourites/View/FavouritesListViewController.h"
#include "app/Modules/Favourites/View/FavouritesTableViewCell.h"
#include "app/Storyboards/FilterSheetScene.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

namespace plenwick {

namespace {

// Scheme on top, then three captioned columns (folio, date, type); edit and delete on the right.
std::shared_ptr<ui::TableViewCell> makeFavouriteCell(double width)
{
    auto cell = std::make_shared<FavouritesTableViewCell>(ui::Coder { "FavouritesTableViewCell" });
    cell->setFrame({ 0, 0, width, 130 });
    auto* content = cell->contentView();
    ui::SceneBuilder b(*cell, nullptr);
    // Leaves out the side margins and 96 points for the buttons. In a row 375 wide the name is 247
    // wide and ends at 263, 4 points before Edit starts at 267.
    double textWidth = width - 32 - 96;
    cell->schemeNameLabel = b.add<CardHeadingLabel>("schemeNameLabel", { 16, 10, textWidth, 44 }, content);
    cell->schemeNameLabel->setNumberOfLines(2);
    // A 375 wide row gives columns of about 114.3, starting at 16, 130.3 and 244.7. The labels are
    // 4 points narrower than their column, which keeps neighbours apart.
    double column = (width - 32) / 3;
    // Pairs each caption and value outlet with its text. The pointers lead to the cell's own
    // outlets, so the loop sets those directly.
    struct Column {
        ui::Outlet<ui::Label>* caption;
        ui::Outlet<ui::Label>* value;
        char const* title;
    } columns[] = { { &cell->folioHeadingLabel, &cell->folioNumberLabel, "Folio" }, { &cell->dateHeadingLabel, &cell->dateLabel, "Date" },
        { &cell->typeHeadingLabel, &cell->typeLabel, "Type" } };
    // Captions run from 64 to 82 and values from 84 to 120, all below the scheme name and the
    // buttons, which end at 54. A value may take two lines, which its 36 points allow for at the
    // size of 13, and 10 points remain under it in the row.
    for (int i = 0; i < 3; ++i) {
        double x = 16 + i * column;
        *columns[i].caption = b.add<ui::Label>(std::string(columns[i].title) + "Caption", { x, 64, column - 4, 18 }, content);
        (*columns[i].caption)->setText(columns[i].title);
        *columns[i].value = b.add<ui::Label>(std::string(columns[i].title) + "Value", { x, 84, column - 4, 36 }, content);
        (*columns[i].value)->setNumberOfLines(2);
        (*columns[i].value)->setFont(AppFonts::medium(13));
    }
    // The two buttons are placed from the right edge: Edit ends 64 points from it, and Delete
    // starts at 60 and ends at 8. Neither gets an action here.
    cell->editButton = b.add<ui::Button>("editButton", { width - 108, 10, 44, 44 }, content);
    cell->editButton->setTitle("Edit", ui::ControlState::Normal);
    cell->editButton->setTitleColor(AppColors::darkBlue, ui::ControlState::Normal);
    cell->deleteButton = b.add<ui::Button>("deleteButton", { width - 60, 10, 52, 44 }, content);
    cell->deleteButton->setTitle("Delete", ui::ControlState::Normal);
    cell->deleteButton->setTitleColor(AppColors::darkBlue, ui::ControlState::Normal);
    b.finish();
    // Runs last so that the cell's set-up finds its labels and buttons in place.
    cell->awakeFromNib();
    return cell;
}

}

void registerFavouritesStoryboard()
{
    auto& board = ui::Storyboard::define("Favourites");
    board.scene<FavouritesListViewController>("FavouritesListViewController", [](FavouritesListViewController& vc, ui::SceneBuilder& b) {
        // Comes first because it lays the ground for the screen. The filter button is added later,
        // at 44 to 88 in the top band, so it lies over the header and takes the taps there.
        layoutMinimalScreen(vc, b, "Favourites");
        auto bounds = b.root().bounds();
        double width = bounds.width();
        // The list starts at 88, right under the band that holds the filter button.
        vc.favouritesListTableView = addListAboveTabBar(b, "favouritesListTableView", 88);
        vc.favouritesListTableView->separatorStyle = ui::TableViewCellSeparatorStyle::None;
        // Takes the width by value: the closure is used for later rows, after this function has
        // returned.
        vc.favouritesListTableView->registerCell("FavouritesTableViewCell", [width] { return makeFavouriteCell(width); });
        auto* filter = b.add<ui::Button>("filterButton", { width - 80, 44, 72, 44 });
        filter->setTitle("Filter", ui::ControlState::Normal);
        filter->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
        filter->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.filterButtonTapped(); });
    });
    board.scene<FavoriteFilterViewController>("FavoriteFilterViewController", [](FavoriteFilterViewController& vc, ui::SceneBuilder& b) {
        // Done comes first and close second. Both have the same type, so swapping them would still
        // compile and quietly exchange the two buttons. No left item is passed, so the bar gets
        // the empty default.
        vc.tableView = layoutFilterSheet(b, [&vc] { vc.doneTapped(); }, [&vc] { vc.dissmissTapped(); });
    });
}

}
