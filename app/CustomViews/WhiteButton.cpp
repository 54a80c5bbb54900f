/*
 * Passes the base one fixed style from both constructors; the white fill comes separately, through
 * the fillColor() override.
 */
#include "app/CustomViews/WhiteButton.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"

namespace plenwick {

WhiteButton::WhiteButton(ui::Rect frame)
    : FilledButton(style(), frame)
{
}

WhiteButton::WhiteButton(ui::Coder const& coder)
    : FilledButton(style(), coder)
{
}

WhiteButton::~WhiteButton() = default;

FilledButton::Style WhiteButton::style() { return { AppFonts::medium(18), AppColors::blue, { 0, 2 } }; }

}
