/*
 * Builds a label in regular 14 grey type with a cleared background, giving both constructors the
 * same style.
 */
#include "app/CustomViews/LightContentLabel.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"

namespace plenwick {

LightContentLabel::LightContentLabel(ui::Rect frame)
    : StyledLabel(style(), frame)
{
}

LightContentLabel::LightContentLabel(ui::Coder const& coder)
    : StyledLabel(style(), coder)
{
}

LightContentLabel::~LightContentLabel() = default;

// Runs before the base is constructed, so it must not read instance state.
StyledLabel::Style LightContentLabel::style() { return { AppFonts::regular(14), AppColors::grey, /*clearsBackground=*/true }; }

}
