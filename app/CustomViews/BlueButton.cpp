/*
 * Supplies FilledButton with a fixed text style and a fill that can change later.
 */
#include "app/CustomViews/BlueButton.h"

#include "app/CustomViews/AppFonts.h"

namespace plenwick {

BlueButton::BlueButton(ui::Rect frame)
    : FilledButton(style(), frame)
{
}

BlueButton::BlueButton(ui::Coder const& coder)
    : FilledButton(style(), coder)
{
}

BlueButton::~BlueButton() = default;

void BlueButton::setFillColor(ui::Color color)
{
    bgColor = color;
    // The fill is read at layout, so a new colour needs another pass.
    setNeedsLayout();
}

FilledButton::Style BlueButton::style() { return { AppFonts::medium(16), ui::Color::white(), { 0, 3 } }; }

}
