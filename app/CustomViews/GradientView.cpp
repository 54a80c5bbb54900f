/*
 * Rebuilds a gradient layer behind the view's content at each draw, removing the one before it.
 */
#include "app/CustomViews/GradientView.h"

namespace plenwick {

GradientView::GradientView(ui::Rect frame)
    : ui::View(frame)
{
}

GradientView::GradientView(ui::Coder const& coder)
    : ui::View(coder)
{
}

GradientView::~GradientView() = default;

void GradientView::draw(ui::Rect)
{
    // The layer owns the gradient and this pointer only finds it again; on the first draw it is
    // empty and nothing is removed.
    if (auto previous = gradient_.lock())
        layer().removeSublayer(previous.get());
    auto gradient = std::make_shared<ui::GradientLayer>();
    gradient->frame = { 0, 0, frame().width(), frame().height() };
    gradient->colors = { startColor, endColor };
    // Beneath the content, as a z-position of -1 puts it.
    layer().insertSublayer(gradient, 0);
    gradient_ = gradient;
}

}
