/*
 * Paints a button from the Style its subclass passes at construction, and asks that subclass for
 * fill and corner radius on each layout pass.
 */
#include "app/CustomViews/FilledButton.h"

#include "platform/ui/Label.h"

namespace plenwick {

FilledButton::FilledButton(Style style, ui::Rect frame)
    : ui::Button(frame)
    , style_(std::move(style))
{
}

FilledButton::FilledButton(Style style, ui::Coder const& coder)
    : ui::Button(coder)
    , style_(std::move(style))
{
}

FilledButton::~FilledButton() = default;

void FilledButton::layoutSubviews()
{
    ui::Button::layoutSubviews();
    // Follows the base layout, so a background or border set directly on the button lasts only
    // until the next pass.
    setBackgroundColor(fillColor());
    if (auto* label = titleLabel())
        label->setFont(style_.font);
    setTitleColor(style_.titleColor, ui::ControlState::Normal);
    layer().cornerRadius = fillCornerRadius();
    layer().borderColor = ui::Color::clear();
    layer().borderWidth = 0;
    addShadowOnView(ui::Color::black(), 0.34F, 3, style_.shadowOffset);
}

}
