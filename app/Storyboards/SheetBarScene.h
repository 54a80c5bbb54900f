// SheetBarScene.h - the dark bar across the top of a sheet shown over a screen.
#pragma once

#include <functional>
#include <string>

namespace ui {
class Button;
class SceneBuilder;
}

namespace plenwick {

class NavHeaderView;
class NavTitleLabel;

/// A white-titled item at one side of a sheet's bar; an empty `action` leaves that side bare.
struct SheetBarItem {
    std::string name;
    std::string title;
    std::function<void()> action;
};

struct SheetBarOutlets {
    NavHeaderView* header = nullptr;
    NavTitleLabel* title = nullptr;
    ui::Button* left = nullptr;
    ui::Button* right = nullptr;
};

/// The bar every sheet has: dark blue across the top, its title and items in the row below the
/// status-bar band (as the wizards' header), the title centred in the room between the two items
/// (on two lines where one does not hold it), whether or not an item stands at each side.
SheetBarOutlets layoutSheetBar(ui::SceneBuilder& b, std::string headerName, std::string titleName, std::string const& title,
    SheetBarItem left, SheetBarItem right);

}
