// ReviewTable.h - the table a review lists its cards in. Included only by scene files.
#pragma once

#include "platform/ui/SceneBuilder.h"
#include "platform/ui/TableView.h"

namespace plenwick::scenes {

/// The review's table of cards, rows not selectable; the lines between the cards stand in from
/// the right edge as far as from the left, as the cards' rows do.
inline ui::TableView* reviewTable(ui::SceneBuilder& b, ui::Rect frame)
{
    auto* table = b.add<ui::TableView>("tableView", frame);
    table->allowsSelection = false;
    table->separatorInset.right = table->separatorInset.left;
    return table;
}

}
