/*
 * Passes TextButton the same medium 16 blue style from both constructors, so frame-made and
 * coder-made links do not differ.
 */
#include "app/CustomViews/BluishTextButton.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"

namespace plenwick {

BluishTextButton::BluishTextButton(ui::Rect frame)
    : TextButton(style(), frame)
{
}

BluishTextButton::BluishTextButton(ui::Coder const& coder)
    : TextButton(style(), coder)
{
}

BluishTextButton::~BluishTextButton() = default;

TextButton::Style BluishTextButton::style() { return { AppFonts::medium(16), AppColors::blue }; }

}
