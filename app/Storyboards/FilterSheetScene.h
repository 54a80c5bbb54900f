// FilterSheetScene.h - the layout the filter sheets share.
#pragma once

#include <functional>

namespace ui {
class SceneBuilder;
class TableView;
class View;
}

namespace plenwick {

struct FilterSheetOutlets {
    ui::View* header = nullptr;
    ui::TableView* table = nullptr;
};

/// A dark "Filter" header with Close on the right, the table of filter rows (both row kinds
/// registered) and Done at the bottom, all from the phone's size.
FilterSheetOutlets layoutFilterSheet(ui::SceneBuilder& b, std::function<void()> done, std::function<void()> close);

}
