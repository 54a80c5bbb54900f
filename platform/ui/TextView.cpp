/*
 * Keeps a plain string and an attributed string in step: setText rebuilds the attributed one from
 * the view's font and colour, and setAttributedText derives the plain one. Both tell TextInput
 * through textWasSet but leave the delegate alone. A person's edit enters through
 * replaceCharacters, which starts editing if needed, asks the delegate, stores the result with
 * setText and then reports the change.
 */
#include "platform/ui/TextView.h"

#include "platform/ui/TextEditing.h"
#include "platform/ui/TextMetric.h"

#include <algorithm>

namespace ui {

TextViewDelegate::~TextViewDelegate() = default;

TextView::TextView()
    : TextView(Rect {})
{
}

TextView::TextView(Rect frame)
    : ScrollView(frame)
    , TextInput(static_cast<View&>(*this))
{
}

TextView::TextView(Coder const& coder)
    : ScrollView(coder)
    , TextInput(static_cast<View&>(*this))
{
}

TextView::~TextView() = default;

void TextView::setText(std::string text)
{
    bool changed = text != text_;
    // The same string still goes through when the attributed text has several runs, so that mixed
    // styling is replaced by one uniform run. With a single run nothing is rebuilt.
    if (!changed && (!attributedText_ || attributedText_->runs().size() <= 1)) {
        textWasSet(false);
        return;
    }
    text_ = std::move(text);
    textWasSet(changed);
    TextAttributes style;
    style.font = font_;
    style.foregroundColor = textColor_;
    attributedText_ = AttributedString(text_, style);
    setNeedsLayout();
    setNeedsDisplay();
}

void TextView::setAttributedText(std::optional<AttributedString> text)
{
    attributedText_ = std::move(text);
    auto shown = attributedText_ ? attributedText_->string() : std::string();
    bool changed = shown != text_;
    text_ = std::move(shown);
    textWasSet(changed);
    setNeedsLayout();
    setNeedsDisplay();
}

void TextView::setFont(std::optional<Font> font)
{
    if (font == font_)
        return;
    font_ = std::move(font);
    // Clearing the font leaves the existing runs as they are; the next rebuild in setText uses the
    // cleared value.
    if (attributedText_ && font_) {
        TextAttributes style;
        style.font = font_;
        attributedText_->addAttributes(style, 0, attributedText_->length());
    }
    setNeedsLayout();
}

void TextView::setTextColor(std::optional<Color> color)
{
    if (color == textColor_)
        return;
    textColor_ = color;
    if (attributedText_ && textColor_) {
        TextAttributes style;
        style.foregroundColor = textColor_;
        attributedText_->addAttributes(style, 0, attributedText_->length());
    }
    // Colour does not affect measurements, so a redraw is enough here, while setFont asks for
    // layout.
    setNeedsDisplay();
}

bool TextView::shouldBecomeFirstResponder()
{
    if (!isEditable)
        return false;
    auto keep = delegate.lock();
    return !keep || keep->textViewShouldBeginEditing(*this);
}

bool TextView::canResignFirstResponder()
{
    auto keep = delegate.lock();
    return !keep || keep->textViewShouldEndEditing(*this);
}

void TextView::didBecomeFirstResponder()
{
    // Set before the callbacks, so that an edit made from one of them does not try to start
    // editing again.
    isEditing_ = true;
    editingBegan();
    if (auto keep = delegate.lock())
        keep->textViewDidBeginEditing(*this);
}

void TextView::didResignFirstResponder()
{
    isEditing_ = false;
    if (auto keep = delegate.lock())
        keep->textViewDidEndEditing(*this);
}

bool TextView::handleTap(int taps, std::optional<Point> location)
{
    if (isEditable)
        return becomeFirstResponder();
    return View::handleTap(taps, location);
}

bool TextView::replaceCharacters(Range range, std::string const& replacement)
{
    if (!isEditing_ && !becomeFirstResponder())
        return false;
    // Fitted only now, because the begin-editing callbacks may have changed the text;
    // std::string::replace throws when the start lies past the end.
    range = detail::clamped(range, text_.size());
    if (auto keep = delegate.lock()) {
        if (!keep->shouldChangeTextIn(*this, range, replacement))
            return false;
    }
    std::string edited = text_;
    edited.replace(range.location, range.length, replacement);
    setText(std::move(edited));
    editWasApplied(range, replacement);
    // Locked afresh, since the delegate may have gone away during the edit.
    if (auto keep = delegate.lock())
        keep->textViewDidChange(*this);
    return true;
}

bool TextView::tapLink(std::string const& url)
{
    if (!attributedText_ || !isSelectable)
        return false;
    for (auto const& run : attributedText_->runs()) {
        // The first run with this link decides, and the delegate gets that run's range alone.
        if (run.attributes.link != url)
            continue;
        auto keep = delegate.lock();
        if (keep && !keep->shouldInteractWith(*this, url, Range { run.location, run.length }))
            return false;
        openedURLs_.push_back(url);
        return true;
    }
    return false;
}

Size TextView::sizeThatFits(Size size) const
{
    Font font = font_.value_or(Font::systemFont(12));
    // A width of zero or less is passed on as -1 and the measured width is returned. With the
    // default insets, text 30 high in a width of 200 gives 200 by 46.
    Size text = textSize(text_, font, size.width > 0 ? size.width : -1);
    return { size.width > 0 ? size.width : text.width, text.height + textContainerInset.top + textContainerInset.bottom };
}

}
