// CollapsingRows.h - a form's rows in a scroll view, hidden ones taking no place.
#pragma once

#include "platform/ui/Forward.h"

#include <vector>

namespace plenwick {

/// The foot of the lowest row of `container` that shows (0 when none does): where a form whose
/// hidden rows give up their place ends.
double lowestShownRow(ui::View const& container);

/// The rows of a form, top to bottom in `form`, as its scene laid them out with every row shown.
/// A hidden row gives up its place (from its top to the next row's; the last one's to the end
/// of the content): the rows below move up by as much, and the content is as much shorter.
/// Call `update()` after showing or hiding rows. The views belong to the screen's tree, which
/// outlives this.
class CollapsingRows {
public:
    CollapsingRows(ui::ScrollView& form, std::vector<ui::View*> rows);

    void update();

private:
    struct Row {
        ui::View* view;
        double top;
        double place;
    };
    ui::ScrollView* form_;
    std::vector<Row> rows_;
    double contentHeight_;
};

}
