// GradientView.h - a view with a vertical gradient behind its content.
#pragma once

#include "platform/ui/View.h"

#include <memory>

namespace plenwick {

/// At every drawing pass a gradient from `startColor` (top) to `endColor` (bottom), sized to
/// the current frame, goes beneath the content; the one of the previous pass is taken away,
/// so only the newest shows. Both colours default to clear.
class GradientView : public ui::View {
public:
    explicit GradientView(ui::Rect frame = {});
    explicit GradientView(ui::Coder const& coder);
    ~GradientView() override;

    ui::Color startColor = ui::Color::clear();
    ui::Color endColor = ui::Color::clear();

    void draw(ui::Rect rect) override;

private:
    std::weak_ptr<ui::GradientLayer> gradient_; // owned by the layer
};

}
