#include "app/Modules/InitiateTransaction/CustomCell/ReviewCellHeight.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/StackView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

#include <cmath>

namespace plenwick {

double reviewCellHeight(ui::TableViewCell& cell)
{
    constexpr double bottomMargin = 8;
    // A cell not laid out yet has its labels in the toolkit's font, which is larger than their own.
    cell.layoutIfNeeded();
    for (auto const& subview : cell.contentView()->subviews()) {
        if (auto const* column = dynamic_cast<ui::StackView const*>(subview.get()))
            return column->frame().origin.y + column->intrinsicContentSize().height + bottomMargin;
    }
    return cell.frame().height();
}

double FittedRowHeights::height(int row, double nibHeight) const
{
    auto found = fitted_.find(row);
    return found == fitted_.end() ? nibHeight : found->second;
}

void FittedRowHeights::cardShown(ui::TableView& table, ui::TableViewCell& cell, int row)
{
    double fitted = reviewCellHeight(cell);
    auto found = fitted_.find(row);
    if (found != fitted_.end() && std::abs(found->second - fitted) < 0.5)
        return;
    fitted_[row] = fitted;
    // Not while the table places its cells: the heights are asked again on the next turn.
    dispatch::MainQueue::main().async([weak = table.weak_from_this()] {
        if (auto alive = std::static_pointer_cast<ui::TableView>(weak.lock()))
            alive->endUpdates();
    });
}

}
