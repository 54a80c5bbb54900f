// FilterSheetScene.h - the layout the filter sheets share.
#pragma once

#include "app/Storyboards/SheetBarScene.h"

#include <functional>

namespace ui {
class SceneBuilder;
class TableView;
}

namespace plenwick {

/// A sheet bar "Filter" with Close on the right (and `left`, when it has an action), the table of
/// filter rows (both row kinds registered) and Done at the bottom, all from the phone's size.
/// Returns the table.
ui::TableView* layoutFilterSheet(ui::SceneBuilder& b, std::function<void()> done, std::function<void()> close,
    SheetBarItem left = {});

}
