/*
 * Both constructors hand StyledLabel one fixed style, which its layout pass applies.
 */
#include "app/CustomViews/PageHeadingLabel.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"

namespace plenwick {

PageHeadingLabel::PageHeadingLabel(ui::Rect frame)
    : StyledLabel(style(), frame)
{
}

PageHeadingLabel::PageHeadingLabel(ui::Coder const& coder)
    : StyledLabel(style(), coder)
{
}

PageHeadingLabel::~PageHeadingLabel() = default;

// Static, so the constructors can call it before the base part exists.
StyledLabel::Style PageHeadingLabel::style() { return { AppFonts::medium(16), AppColors::nearBlack, /*clearsBackground=*/true }; }

}
