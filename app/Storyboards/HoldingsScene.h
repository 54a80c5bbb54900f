// HoldingsScene.h - the scene both holdings screens share: header, totals, count and table.
#pragma once

#include <memory>

namespace ui {
class SceneBuilder;
class TableViewCell;
}

namespace plenwick {

class HoldingTableCell;
class HoldingsViewController;

/// Lays out the header (back, title, filter), the totals panel, the count and the table.
void layoutHoldings(HoldingsViewController& vc, ui::SceneBuilder& b);
/// Places a holding card's labels in a cell `height` points high (at least 140).
void layoutHoldingCell(HoldingTableCell& cell, ui::SceneBuilder& b, double width, double height);

}
