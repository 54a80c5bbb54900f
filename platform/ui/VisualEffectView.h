// VisualEffectView.h - a blurred backdrop with a content view.
#pragma once

#include "platform/ui/View.h"

#include <memory>

namespace ui {

enum class BlurEffectStyle { ExtraLight, Light, Dark, Regular, Prominent };

/// Stands in for the platform visual-effect view: a record of its blur style, and the content
/// view that subviews go into.
class VisualEffectView : public View {
public:
    explicit VisualEffectView(std::optional<BlurEffectStyle> effect = std::nullopt);
    explicit VisualEffectView(Coder const& coder);
    ~VisualEffectView() override;

    std::optional<BlurEffectStyle> effect;
    View* contentView() const { return contentView_.get(); }
    void layoutSubviews() override;

private:
    std::shared_ptr<View> contentView_;
};

}
