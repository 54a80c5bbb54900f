#include "app/CustomViews/NavTitleLabel.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"

namespace plenwick {

// A title too long for the room between the bar's buttons takes a second line on a narrow phone.
NavTitleLabel::NavTitleLabel(ui::Rect frame)
    : StyledLabel(style(), frame)
{
    setNumberOfLines(2);
}

NavTitleLabel::NavTitleLabel(ui::Coder const& coder)
    : StyledLabel(style(), coder)
{
    setNumberOfLines(2);
}

NavTitleLabel::~NavTitleLabel() = default;

StyledLabel::Style NavTitleLabel::style() { return { AppFonts::regular(16), ui::Color::white(), /*clearsBackground=*/true }; }

}
