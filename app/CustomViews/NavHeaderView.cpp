/*
 * Paints the header dark blue after the base layout on every pass, so a colour set elsewhere lasts
 * only until then.
 */
#include "app/CustomViews/NavHeaderView.h"

#include "app/CustomViews/AppColors.h"

namespace plenwick {

NavHeaderView::NavHeaderView(ui::Rect frame)
    : ui::View(frame)
{
}

NavHeaderView::NavHeaderView(ui::Coder const& coder)
    : ui::View(coder)
{
}

NavHeaderView::~NavHeaderView() = default;

void NavHeaderView::layoutSubviews()
{
    ui::View::layoutSubviews();
    setBackgroundColor(AppColors::darkBlue);
}

}
