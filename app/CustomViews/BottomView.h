// BottomView.h - a bar at the bottom of a screen, casting its shadow upwards.
#pragma once

#include "app/CustomViews/Shadow.h"
#include "platform/ui/View.h"

namespace plenwick {

/// Sets a black shadow of opacity 0.3, radius 3 and offset (0, -3) at every layout pass.
class BottomView : public ui::View, public Shadow {
public:
    explicit BottomView(ui::Rect frame = {});
    explicit BottomView(ui::Coder const& coder);
    ~BottomView() override;

    void layoutSubviews() override;
};

}
