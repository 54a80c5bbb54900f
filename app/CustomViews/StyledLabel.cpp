/*
 * Keeps the style given at construction and writes it over the label's settings after the base
 * layout.
 */
#include "app/CustomViews/StyledLabel.h"

namespace plenwick {

StyledLabel::StyledLabel(Style style, ui::Rect frame)
    : ui::Label(frame)
    , style_(std::move(style))
{
}

StyledLabel::StyledLabel(Style style, ui::Coder const& coder)
    : ui::Label(coder)
    , style_(std::move(style))
{
}

StyledLabel::~StyledLabel() = default;

void StyledLabel::layoutSubviews()
{
    ui::Label::layoutSubviews();
    // Asked on every pass, so an override's colour may change between layouts.
    setTextColor(styledTextColor());
    if (style_.clearsBackground)
        setBackgroundColor(ui::Color::clear());
    setFont(style_.font);
}

}
