/*
 * Keeps the font and title colour a subclass hands over and reapplies them at each layout pass.
 */
#include "app/CustomViews/TextButton.h"

#include "platform/ui/Label.h"

namespace plenwick {

TextButton::TextButton(Style style, ui::Rect frame)
    : ui::Button(frame)
    , style_(std::move(style))
{
}

TextButton::TextButton(Style style, ui::Coder const& coder)
    : ui::Button(coder)
    , style_(std::move(style))
{
}

TextButton::~TextButton() = default;

void TextButton::layoutSubviews()
{
    ui::Button::layoutSubviews();
    setBackgroundColor(ui::Color::clear());
    // The label pointer can be null; the font is then skipped but the colour is still set.
    if (auto* label = titleLabel())
        label->setFont(style_.font);
    setTitleColor(style_.titleColor, ui::ControlState::Normal);
}

}
