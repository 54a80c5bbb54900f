#include "app/Modules/InitiateTransaction/CustomCell/ReviewCellHeight.h"

#include "platform/ui/StackView.h"
#include "platform/ui/TableViewCell.h"

namespace plenwick {

double reviewCellHeight(ui::TableViewCell& cell)
{
    constexpr double bottomMargin = 8;
    for (auto const& subview : cell.contentView()->subviews()) {
        if (auto const* column = dynamic_cast<ui::StackView const*>(subview.get()))
            return column->frame().origin.y + column->intrinsicContentSize().height + bottomMargin;
    }
    return cell.frame().height();
}

}
