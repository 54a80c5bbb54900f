// GridHeadingLabel.h - a column heading of a grid.
#pragma once

#include "app/CustomViews/StyledLabel.h"

namespace plenwick {

/// A label styled as a column heading of a grid at every layout pass.
class GridHeadingLabel : public StyledLabel {
public:
    explicit GridHeadingLabel(ui::Rect frame = {});
    explicit GridHeadingLabel(ui::Coder const& coder);
    ~GridHeadingLabel() override;

private:
    static Style style();
};

}
