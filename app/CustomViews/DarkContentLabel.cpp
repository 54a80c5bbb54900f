/*
 * Gives StyledLabel one fixed style, regular 14 in near-black with the background left alone, from
 * both constructors, so frame-made and scene-made labels match.
 */
#include "app/CustomViews/DarkContentLabel.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"

namespace plenwick {

DarkContentLabel::DarkContentLabel(ui::Rect frame)
    : StyledLabel(style(), frame)
{
}

DarkContentLabel::DarkContentLabel(ui::Coder const& coder)
    : StyledLabel(style(), coder)
{
}

DarkContentLabel::~DarkContentLabel() = default;

StyledLabel::Style DarkContentLabel::style() { return { AppFonts::regular(14), AppColors::nearBlack, /*clearsBackground=*/false }; }

}
