#include "app/CustomViews/BorderView.h"

namespace plenwick {

BorderView::BorderView(ui::Rect frame)
    : ui::View(frame)
{
}

BorderView::BorderView(ui::Coder const& coder)
    : ui::View(coder)
{
}

BorderView::~BorderView() = default;

void BorderView::setBorderColor(std::optional<ui::Color> color)
{
    borderColor_ = color;
    // The layer has no "no colour": a missing colour draws nothing, as clear does.
    layer().borderColor = color.value_or(ui::Color::clear());
    layer().borderWidth = 1;
    setNeedsDisplay();
}

}
