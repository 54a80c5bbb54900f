// ReviewCellHeight.h - how tall a review cell is for what it shows.
#pragma once

#include "platform/ui/Forward.h"

#include <map>

namespace plenwick {

/// The height a configured review cell needs: its column of rows as laid out now (hidden rows
/// take no place, wrapped values their lines) and the margin below. A cell without a column
/// keeps its own height.
double reviewCellHeight(ui::TableViewCell& cell);

/// A review's rows at the height their shown cards need: a row starts at its nib's height and,
/// once its card shows configured, takes the card's fitted height (the table asks again on the
/// next turn of the main queue), so that a card's hidden rows leave no band under it.
class FittedRowHeights {
public:
    /// The row's fitted height, else `nibHeight`.
    double height(int row, double nibHeight) const;
    /// Called as the table shows `cell` at `row` (the delegate's willDisplay).
    void cardShown(ui::TableView& table, ui::TableViewCell& cell, int row);

private:
    std::map<int, double> fitted_;
};

}
