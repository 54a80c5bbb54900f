#include "app/CustomViews/CollapsingRows.h"

#include "app/CustomViews/FormRows.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace plenwick {

double lowestShownRow(ui::View const& container)
{
    double lowest = 0;
    for (auto const& row : container.subviews()) {
        if (!row->isHidden())
            lowest = std::max(lowest, row->frame().maxY());
    }
    return lowest;
}

CollapsingRows::CollapsingRows(ui::ScrollView& form, std::vector<ui::View*> rows)
    : form_(&form)
    , contentHeight_(form.contentSize().height)
{
    for (size_t index = 0; index < rows.size(); ++index) {
        double top = rows[index]->frame().minY();
        double next = index + 1 < rows.size() ? rows[index + 1]->frame().minY() : contentHeight_;
        rows_.push_back({ rows[index], top, next - top });
    }
}

void CollapsingRows::update()
{
    // The content is set twice (the rows' places, then the room their warnings take): the page
    // keeps its place through the first, so that only the content's final end can move it.
    ui::Point offset = form_->contentOffset();
    double taken = 0;
    for (auto const& row : rows_) {
        auto frame = row.view->frame();
        frame.origin.y = row.top - taken;
        row.view->setFrame(frame);
        if (row.view->isHidden())
            taken += row.place;
    }
    form_->setContentSize({ form_->contentSize().width, contentHeight_ - taken });
    // The warnings shown keep their room in the rows' new places.
    FormRows::update(*form_);
    offset.y = std::min(offset.y, form_->maximumContentOffset().y);
    form_->setContentOffset(offset);
}

}
