/*
 * Gives StyledLabel the same medium 16 dark blue style from both constructors, and asks it to
 * clear the background.
 */
#include "app/CustomViews/CardHeadingLabel.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"

namespace plenwick {

CardHeadingLabel::CardHeadingLabel(ui::Rect frame)
    : StyledLabel(style(), frame)
{
}

CardHeadingLabel::CardHeadingLabel(ui::Coder const& coder)
    : StyledLabel(style(), coder)
{
}

CardHeadingLabel::~CardHeadingLabel() = default;

StyledLabel::Style CardHeadingLabel::style() { return { AppFonts::medium(16), AppColors::darkBlue, /*clearsBackground=*/true }; }

}
