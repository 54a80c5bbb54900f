/*
 * Keeps a label's text in two forms, plain and attributed, and measures it or maps a point back to
 * a character. Both setters update the two forms together, and colour and font changes are written
 * into the attributed one as well. Changes that can alter the size mark layout; on a label that
 * may wrap they are also announced through wrappedTextChanged.
 */
#include "platform/ui/Label.h"

#include "platform/ui/TextMetric.h"
#include "platform/ui/VisibilityObserver.h"

#include <cmath>

namespace ui {

namespace {

// Only a label that wraps can change its height with its text.
void linesMayHaveChanged(Label& label)
{
    if (label.numberOfLines() != 1)
        wrappedTextChanged(label);
}

}

Label::Label()
    : Label(Rect {})
{
}

Label::Label(Rect frame)
    : View(frame)
{
    setUserInteractionEnabled(false);
}

Label::Label(Coder const& coder)
    : View(coder)
{
    setUserInteractionEnabled(false);
}

Label::~Label() = default;

void Label::setText(std::optional<std::string> text)
{
    ++timesTextSet_;
    // Equal text is skipped only if it has at most one style run. With several runs the string is
    // set again, which flattens them to the label's own font and colour.
    if (text == text_ && (!text_ || (attributedText_ && attributedText_->runs().size() <= 1)))
        return;
    text_ = std::move(text);
    if (text_) {
        TextAttributes style;
        style.font = font_;
        style.foregroundColor = textColor_;
        attributedText_ = AttributedString(*text_, style);
    } else {
        attributedText_.reset();
    }
    setNeedsLayout();
    setNeedsDisplay();
    linesMayHaveChanged(*this);
}

void Label::setAttributedText(std::optional<AttributedString> text)
{
    ++timesTextSet_;
    attributedText_ = std::move(text);
    if (attributedText_)
        text_ = attributedText_->string();
    else
        text_.reset();
    setNeedsLayout();
    setNeedsDisplay();
    linesMayHaveChanged(*this);
}

void Label::setTextColor(Color color)
{
    if (color == textColor_)
        return;
    textColor_ = color;
    // A style set on the label applies to the whole text, as on the platform.
    if (attributedText_) {
        TextAttributes style;
        style.foregroundColor = color;
        attributedText_->addAttributes(style, 0, attributedText_->length());
    }
    setNeedsDisplay();
}

void Label::setFont(Font font)
{
    if (font == font_)
        return;
    font_ = std::move(font);
    if (attributedText_) {
        TextAttributes style;
        style.font = font_;
        attributedText_->addAttributes(style, 0, attributedText_->length());
    }
    setNeedsLayout();
    setNeedsDisplay();
    linesMayHaveChanged(*this);
}

void Label::setTextAlignment(TextAlignment alignment)
{
    if (alignment == textAlignment_)
        return;
    textAlignment_ = alignment;
    setNeedsDisplay();
}

void Label::setNumberOfLines(int lines)
{
    if (lines == numberOfLines_)
        return;
    numberOfLines_ = lines;
    setNeedsLayout();
    linesMayHaveChanged(*this);
}

void Label::setLineBreakMode(LineBreakMode mode)
{
    if (mode == lineBreakMode_)
        return;
    lineBreakMode_ = mode;
    setNeedsDisplay();
}

std::string const& Label::shownText() const
{
    // Gives the returned reference something lasting to point to when there is no text.
    static std::string const none;
    return text_ ? *text_ : none;
}

Size Label::intrinsicContentSize() const
{
    // A one-line label passes -1 in place of a width, and so does a wrapping label whose frame has
    // no width yet.
    double width = numberOfLines_ == 1 ? -1 : frame().width();
    return textSize(shownText(), font_, width > 0 ? width : -1, numberOfLines_);
}

Size Label::sizeThatFits(Size size) const
{
    double width = numberOfLines_ == 1 ? -1 : size.width;
    return textSize(shownText(), font_, width > 0 ? width : -1, numberOfLines_);
}

std::optional<size_t> Label::characterIndexAt(Point point) const
{
    std::string const& text = shownText();
    double glyph = characterWidth(font_);
    if (text.empty() || glyph <= 0 || point.y < 0)
        return std::nullopt;
    // Code point starts, so that the answer is a byte offset into the text.
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "aéb" has starts 0, 1
        // and 3.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    double boxWidth = bounds().width();
    size_t perLine = starts.size();
    // Lines are taken to hold a fixed number of characters, whatever the words. A box 50 wide with
    // 8-wide characters holds 6; the minimum of 1 covers a box narrower than one character.
    if (numberOfLines_ != 1 && boxWidth > 0)
        perLine = std::max<size_t>(1, static_cast<size_t>(std::floor(boxWidth / glyph)));
    auto line = static_cast<size_t>(std::floor(point.y / font_.lineHeight()));
    size_t first = line * perLine;
    if (first >= starts.size() || (numberOfLines_ > 0 && line >= static_cast<size_t>(numberOfLines_)))
        return std::nullopt;
    // Continuing with 10 characters, the second line has first = 6 and count = 4, so it is 32
    // wide. Centred in 50 it begins at 9, and a point at x = 30 lies 21 into it: character 2 of
    // the line, starts[8].
    size_t count = std::min(perLine, starts.size() - first);
    double lineWidth = static_cast<double>(count) * glyph;
    double left = 0;
    if (textAlignment_ == TextAlignment::Center)
        left = (boxWidth - lineWidth) / 2;
    else if (textAlignment_ == TextAlignment::Right)
        left = boxWidth - lineWidth;
    double x = point.x - left;
    // Keeps the index below `count`, so the lookup stays inside `starts`; a point beside the line
    // hits nothing.
    if (x < 0 || x >= lineWidth)
        return std::nullopt;
    return starts[first + static_cast<size_t>(std::floor(x / glyph))];
}

}
