/*
 * Hands StyledLabel one fixed style, background clearing included, from both constructors, so
 * labels made from a frame or a coder look alike.
 */
#include "app/CustomViews/BlueContentLabel.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"

namespace plenwick {

BlueContentLabel::BlueContentLabel(ui::Rect frame)
    : StyledLabel(style(), frame)
{
}

BlueContentLabel::BlueContentLabel(ui::Coder const& coder)
    : StyledLabel(style(), coder)
{
}

BlueContentLabel::~BlueContentLabel() = default;

StyledLabel::Style BlueContentLabel::style() { return { AppFonts::regular(12), AppColors::blue, /*clearsBackground=*/true }; }

}
