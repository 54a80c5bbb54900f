// CardView.h - a rounded, shadowed card.
#pragma once

#include "app/CustomViews/Shadow.h"
#include "platform/ui/View.h"

namespace plenwick {

/// At every layout pass: a black shadow (opacity 0.34, radius 4, offset (0, 2)), then corners
/// of `radius()` and a clear border of width 0. Setting the radius applies the corners and the
/// border at once, before the next layout.
class CardView : public ui::View, public Shadow {
public:
    explicit CardView(ui::Rect frame = {});
    explicit CardView(ui::Coder const& coder);
    ~CardView() override;

    double radius() const { return radius_; }
    void setRadius(double radius);

    void layoutSubviews() override;

private:
    void applyCorners();

    double radius_ = 4;
};

}
