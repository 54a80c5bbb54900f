// GridHeadingLabel.h - a column heading of a grid.
#pragma once

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/StyledLabel.h"

namespace plenwick {

/// A label styled as a column heading of a grid at every layout pass; its text colour is
/// `headingColor` (a status shown in its own colour sets it there, not on the text colour).
class GridHeadingLabel : public StyledLabel {
public:
    explicit GridHeadingLabel(ui::Rect frame = {});
    explicit GridHeadingLabel(ui::Coder const& coder);
    ~GridHeadingLabel() override;

    ui::Color headingColor = AppColors::nearBlack;

protected:
    ui::Color styledTextColor() const override { return headingColor; }

private:
    static Style style();
};

}
