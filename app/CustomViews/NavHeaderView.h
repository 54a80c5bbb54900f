// NavHeaderView.h - the dark-blue header bar of a screen.
#pragma once

#include "app/CustomViews/Shadow.h"
#include "platform/ui/View.h"

namespace plenwick {

/// Dark blue at every layout pass; casts no shadow.
class NavHeaderView : public ui::View, public Shadow {
public:
    explicit NavHeaderView(ui::Rect frame = {});
    explicit NavHeaderView(ui::Coder const& coder);
    ~NavHeaderView() override;

    void layoutSubviews() override;
};

}
