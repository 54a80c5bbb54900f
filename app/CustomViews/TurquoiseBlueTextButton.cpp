/*
 * Supplies the text button base with one fixed style, whichever constructor runs.
 */
#include "app/CustomViews/TurquoiseBlueTextButton.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"

namespace plenwick {

TurquoiseBlueTextButton::TurquoiseBlueTextButton(ui::Rect frame)
    : TextButton(style(), frame)
{
}

TurquoiseBlueTextButton::TurquoiseBlueTextButton(ui::Coder const& coder)
    : TextButton(style(), coder)
{
}

TurquoiseBlueTextButton::~TurquoiseBlueTextButton() = default;

// Static because the constructors call it while the base is still to be built.
TextButton::Style TurquoiseBlueTextButton::style() { return { AppFonts::regular(16), AppColors::turquoise }; }

}
