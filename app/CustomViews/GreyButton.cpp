/*
 * Supplies the fixed style of a filled button and lets its fill change later through the base's
 * layout pass.
 */
#include "app/CustomViews/GreyButton.h"

#include "app/CustomViews/AppFonts.h"

namespace plenwick {

GreyButton::GreyButton(ui::Rect frame)
    : FilledButton(style(), frame)
{
}

GreyButton::GreyButton(ui::Coder const& coder)
    : FilledButton(style(), coder)
{
}

GreyButton::~GreyButton() = default;

void GreyButton::setFillColor(ui::Color color)
{
    bgColor = color;
    // The fill is painted only at layout, so the new colour needs a pass.
    setNeedsLayout();
}

FilledButton::Style GreyButton::style() { return { AppFonts::medium(16), ui::Color::white(), { 0, 3 } }; }

}
