/*
 * Hands the label base a fixed heading style, whichever constructor runs.
 */
#include "app/CustomViews/GridHeadingLabel.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"

namespace plenwick {

GridHeadingLabel::GridHeadingLabel(ui::Rect frame)
    : StyledLabel(style(), frame)
{
}

GridHeadingLabel::GridHeadingLabel(ui::Coder const& coder)
    : StyledLabel(style(), coder)
{
}

GridHeadingLabel::~GridHeadingLabel() = default;

// Evaluated as the base constructor's argument, before headingColor exists, so it cannot read that
// field.
StyledLabel::Style GridHeadingLabel::style() { return { AppFonts::medium(14), AppColors::nearBlack, /*clearsBackground=*/true }; }

}
