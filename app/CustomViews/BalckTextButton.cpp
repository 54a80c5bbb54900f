/*
 * Hands TextButton one fixed style from both constructors, so a button made from a frame and one
 * made from a coder look alike.
 */
#include "app/CustomViews/BalckTextButton.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"

namespace plenwick {

BalckTextButton::BalckTextButton(ui::Rect frame)
    : TextButton(style(), frame)
{
}

BalckTextButton::BalckTextButton(ui::Coder const& coder)
    : TextButton(style(), coder)
{
}

BalckTextButton::~BalckTextButton() = default;

TextButton::Style BalckTextButton::style() { return { AppFonts::regular(14), AppColors::nearBlack }; }

}
