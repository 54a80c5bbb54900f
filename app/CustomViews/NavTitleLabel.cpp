#include "app/CustomViews/NavTitleLabel.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"

namespace plenwick {

NavTitleLabel::NavTitleLabel(ui::Rect frame)
    : StyledLabel(style(), frame)
{
}

NavTitleLabel::NavTitleLabel(ui::Coder const& coder)
    : StyledLabel(style(), coder)
{
}

NavTitleLabel::~NavTitleLabel() = default;

StyledLabel::Style NavTitleLabel::style() { return { AppFonts::regular(16), ui::Color::white(), /*clearsBackground=*/true }; }

}
