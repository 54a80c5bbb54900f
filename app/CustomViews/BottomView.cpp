/*
 * Lays out its subviews through the base class, then sets the upward shadow again on each pass.
 */
#include "app/CustomViews/BottomView.h"

namespace plenwick {

BottomView::BottomView(ui::Rect frame)
    : ui::View(frame)
{
}

BottomView::BottomView(ui::Coder const& coder)
    : ui::View(coder)
{
}

BottomView::~BottomView() = default;

void BottomView::layoutSubviews()
{
    ui::View::layoutSubviews();
    addShadowOnView(ui::Color::black(), 0.3F, 3, { 0, -3 });
}

}
