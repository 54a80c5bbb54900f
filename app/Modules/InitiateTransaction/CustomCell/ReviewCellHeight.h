// ReviewCellHeight.h - how tall a review cell is for what it shows.
#pragma once

#include "platform/ui/Forward.h"

namespace plenwick {

/// The height a configured review cell needs: its column of rows as laid out now (hidden rows
/// take no place, wrapped values their lines) and the margin below. A cell without a column
/// keeps its own height.
double reviewCellHeight(ui::TableViewCell& cell);

}
