/*
 * Makes a view that owns one plain content view, adds it as a subview in both constructors and
 * stretches it to the full bounds whenever subviews are laid out.
 */
#include "platform/ui/VisualEffectView.h"

namespace ui {

VisualEffectView::VisualEffectView(std::optional<BlurEffectStyle> effect)
    : effect(effect)
    , contentView_(std::make_shared<View>())
{
    addSubview(contentView_);
}

VisualEffectView::VisualEffectView(Coder const& coder)
    : View(coder)
    , contentView_(std::make_shared<View>())
{
    addSubview(contentView_);
}

VisualEffectView::~VisualEffectView() = default;

void VisualEffectView::layoutSubviews()
{
    View::layoutSubviews();
    contentView_->setFrame(bounds());
}

}
