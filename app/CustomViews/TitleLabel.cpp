/*
 * Hands the base label one fixed style from either constructor; style() is static, so it can run
 * before the object exists.
 */
#include "app/CustomViews/TitleLabel.h"

#include "app/CustomViews/AppFonts.h"

namespace plenwick {

TitleLabel::TitleLabel(ui::Rect frame)
    : StyledLabel(style(), frame)
{
}

TitleLabel::TitleLabel(ui::Coder const& coder)
    : StyledLabel(style(), coder)
{
}

TitleLabel::~TitleLabel() = default;

StyledLabel::Style TitleLabel::style() { return { AppFonts::medium(16), AppColors::darkBlue, /*clearsBackground=*/true }; }

}
