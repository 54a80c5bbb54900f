/*
 * Stacks a sheet's subviews downwards, measuring labels and giving the other rows a fixed height.
 */
#include "platform/ui/SheetRows.h"

#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <algorithm>

namespace ui {

void layOutSheetRows(View& root, double top, double textHeight)
{
    constexpr double side = 16;
    constexpr double gap = 8;
    // A root narrower than both margins gives zero width, not a negative one.
    double width = std::max(0.0, root.bounds().width() - 2 * side);
    double y = top;
    for (auto const& row : root.subviews()) {
        double height = 44;
        if (auto* label = dynamic_cast<Label*>(row.get()))
            height = std::max(textHeight, label->sizeThatFits({ width, 10000 }).height);
        row->setFrame({ side, y, width, height });
        y += height + gap;
    }
}

}
