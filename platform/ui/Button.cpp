/*
 * A control that shows an image and a title side by side, with values that can differ per control
 * state. Setters store a value in a map keyed by state, then updateContent() copies the values for
 * the current state into the label and the image view, and layoutSubviews() places the two. State
 * changes go through overrides that refresh the content too. Each constructor must end in build(),
 * since the other methods use the two subviews it makes.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetric.h"

#include <algorithm>

namespace ui {

Button::Button()
    : Button(ButtonType::Custom)
{
}

Button::Button(ButtonType type)
    : buttonType_(type)
{
    build();
}

Button::Button(Rect frame)
    : Control(frame)
{
    build();
}

Button::Button(Coder const& coder, ButtonType type)
    : Control(coder)
    , buttonType_(type)
{
    build();
}

Button::~Button() = default;

void Button::build()
{
    // Both subviews must exist before updateContent() fills them.
    titleLabel_ = std::make_shared<Label>();
    titleLabel_->setFont(Font::systemFont(15));
    titleLabel_->setTextAlignment(TextAlignment::Center);
    imageView_ = std::make_shared<ImageView>();
    addSubview(imageView_);
    addSubview(titleLabel_);
    updateContent();
}

template<class T>
T Button::lookup(PerState<T> const& values, ControlState state)
{
    // Looks for the exact state first and falls back to Normal. An entry holding an empty optional
    // or a null pointer counts as not set, so storing one brings the Normal value back. An
    // optional holding an empty string does count as set.
    auto found = values.find(state);
    if (found != values.end() && found->second)
        return found->second;
    found = values.find(ControlState::Normal);
    return found != values.end() ? found->second : T {};
}

void Button::setTitle(std::optional<std::string> title, ControlState state)
{
    auto found = titles_.find(state);
    if (found != titles_.end() && found->second == title)
        return; // no change, no layout pass
    titles_[state] = std::move(title);
    updateContent();
    setNeedsLayout();
}

std::optional<std::string> Button::title(ControlState state) const { return lookup(titles_, state); }

void Button::setTitleColor(std::optional<Color> color, ControlState state)
{
    auto found = titleColors_.find(state);
    if (found != titleColors_.end() && found->second == color)
        return; // no change, no layout pass
    titleColors_[state] = std::move(color);
    updateContent();
    setNeedsLayout();
}

std::optional<Color> Button::titleColor(ControlState state) const { return lookup(titleColors_, state); }

void Button::setAttributedTitle(std::optional<AttributedString> title, ControlState state)
{
    auto found = attributedTitles_.find(state);
    if (found != attributedTitles_.end() && found->second == title)
        return; // no change, no layout pass
    attributedTitles_[state] = std::move(title);
    updateContent();
    setNeedsLayout();
}

std::optional<AttributedString> Button::attributedTitle(ControlState state) const { return lookup(attributedTitles_, state); }

void Button::setImage(std::shared_ptr<Image> image, ControlState state)
{
    // Images compare by pointer: the same object set again is no change, even if its content
    // differs, while an equal picture in another object is one.
    auto found = images_.find(state);
    if (found != images_.end() && found->second == image)
        return; // no change, no layout pass
    images_[state] = std::move(image);
    updateContent();
    setNeedsLayout();
}

std::shared_ptr<Image> Button::image(ControlState state) const { return lookup(images_, state); }

void Button::setBackgroundImage(std::shared_ptr<Image> image, ControlState state)
{
    auto found = backgroundImages_.find(state);
    if (found != backgroundImages_.end() && found->second == image)
        return; // no change, no layout pass
    backgroundImages_[state] = std::move(image);
    updateContent();
    setNeedsLayout();
}

std::shared_ptr<Image> Button::backgroundImage(ControlState state) const { return lookup(backgroundImages_, state); }

Color Button::currentTitleColor() const
{
    // titleColor() falls back to Normal, so a colour set for Normal alone also holds while the
    // button is disabled. The dimmed default below is reached only when neither state has a
    // colour.
    if (auto color = titleColor(state()))
        return *color;
    // The platform's defaults: a system button's title is tinted, a custom one's is white.
    if (buttonType_ == ButtonType::Custom)
        return Color::white();
    return isEnabled() ? tintColor() : Color::white(0.5, 0.35);
}

void Button::setEnabled(bool enabled)
{
    // The base call comes first because updateContent() reads the new state.
    Control::setEnabled(enabled);
    updateContent();
}

void Button::setSelected(bool selected)
{
    Control::setSelected(selected);
    updateContent();
}

void Button::setHighlighted(bool highlighted)
{
    Control::setHighlighted(highlighted);
    updateContent();
}

void Button::updateContent()
{
    // Nothing can be filled in before build() has made the label.
    if (!titleLabel_)
        return;
    // An attributed title wins over a plain one, also through the fallback: one set for Normal
    // hides a plain title set for Highlighted.
    if (auto attributed = attributedTitle(state()))
        titleLabel_->setAttributedText(std::move(attributed));
    else
        titleLabel_->setText(currentTitle());
    titleLabel_->setTextColor(currentTitleColor());
    imageView_->setImage(currentImage());
}

void Button::layoutSubviews()
{
    Control::layoutSubviews();
    // Refreshed first, since the sizes below are measured from the content shown.
    updateContent();
    // Image then title, side by side, centred in the content rectangle.
    Rect content = bounds().inset(contentEdgeInsets);
    Size imageSize = imageView_->image() ? imageView_->image()->size() : Size {};
    Size titleSize = titleLabel_->intrinsicContentSize();
    double total = imageSize.width + titleSize.width;
    double x = content.minX();
    // With a content width of 100, an image 20 wide and a title 50 wide, the centred pair starts
    // at 15 and the title at 35. If the pair is wider than the content, it sticks out equally on
    // both sides. Alignments not named here start at the left edge.
    if (contentHorizontalAlignment == ContentHorizontalAlignment::Center)
        x += (content.width() - total) / 2;
    else if (contentHorizontalAlignment == ContentHorizontalAlignment::Right || contentHorizontalAlignment == ContentHorizontalAlignment::Trailing)
        x += content.width() - total;
    Rect imageFrame { x, content.midY() - imageSize.height / 2, imageSize.width, imageSize.height };
    Rect titleFrame { x + imageSize.width, content.midY() - titleSize.height / 2, titleSize.width, titleSize.height };
    // These insets are applied last, so each one changes its own frame without moving the other.
    imageView_->setFrame(imageFrame.inset(imageEdgeInsets));
    titleLabel_->setFrame(titleFrame.inset(titleEdgeInsets));
}

Size Button::intrinsicContentSize() const
{
    Size imageSize = imageView_->image() ? imageView_->image()->size() : Size {};
    Size titleSize = titleLabel_->intrinsicContentSize();
    // Only the content insets count here, not those of the image or the title. Insets of 10 left
    // and right, an image of 20 by 20 and a title of 50 by 18 give 90 by 20.
    return { imageSize.width + titleSize.width + contentEdgeInsets.left + contentEdgeInsets.right,
        std::max(imageSize.height, titleSize.height) + contentEdgeInsets.top + contentEdgeInsets.bottom };
}

// The size offered is ignored; the button asks for the same size whatever room there is.
Size Button::sizeThatFits(Size) const { return intrinsicContentSize(); }

}
