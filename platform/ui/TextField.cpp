/*
 * Runs a one-line text field: it stores the text, places the side views and turns a person's edits
 * into checked writes. An edit goes through replaceCharacters, which begins editing if needed,
 * filters by input view and keyboard, asks the delegate, then calls setText and fires
 * EditingChanged. Text set in code enters at setText and so meets none of those filters. Handlers
 * and delegates may destroy the field, so the methods that begin and end editing hold a weak
 * reference and test it before they go on.
 */
#include "platform/ui/TextField.h"

#include "platform/ui/DatePicker.h"
#include "platform/ui/PickerView.h"

#include "platform/ui/TextEditing.h"
#include "platform/ui/TextMetric.h"
#include "platform/ui/TextObservation.h"

#include <algorithm>

namespace ui {

namespace {

// A field whose keyboard is a wheel (a list's picker or a date picker, whose choice would
// silently replace a typed key), or that gave editing up as it began to no other field (it
// opened a calendar), takes no keys. A PIN box that hands editing on to the next box still takes
// the key its delegate routes.
bool takesNoKeys(TextField& field)
{
    // A null input view casts to null, so a field with the plain keyboard is judged by the last
    // condition alone.
    auto const* input = field.inputView.get();
    return dynamic_cast<PickerView const*>(input) || dynamic_cast<DatePicker const*>(input)
        || (!field.isEditing() && !field.currentFirstResponder());
}

// The number pad has digits and no other key: what it lacks is not typed, and a pasted text that
// holds anything else is refused whole, so the field never shows what its owner cannot read.
bool padOffers(KeyboardType keyboard, std::string const& replacement)
{
    if (keyboard != KeyboardType::NumberPad && keyboard != KeyboardType::AsciiCapableNumberPad)
        return true;
    // True for an empty replacement, which is how a deletion passes on a number pad.
    return std::ranges::all_of(replacement, [](char each) { return each >= '0' && each <= '9'; });
}

}

TextFieldDelegate::~TextFieldDelegate() = default;

TextField::TextField()
    : TextField(Rect {})
{
}

TextField::TextField(Rect frame)
    : Control(frame)
    , TextInput(static_cast<View&>(*this))
{
}

TextField::TextField(Coder const& coder)
    : Control(coder)
    , TextInput(static_cast<View&>(*this))
{
}

TextField::~TextField()
{
    // Observer records are keyed by this address, so they must go before another field can be
    // built at the same place.
    detail::textFieldWillGo(*this);
}

void TextField::setText(std::string text)
{
    // Counted even for an equal text: replaceCharacters compares this number to learn whether a
    // refusing delegate wrote the field, and writing back the same text counts too.
    ++textWrites_;
    bool changed = text != text_;
    if (changed)
        text_ = std::move(text);
    // The selection is brought in line with the new text before observers run, so one that reads
    // it gets a range that fits.
    textWasSet(changed);
    if (!changed)
        return;
    setNeedsLayout();
    setNeedsDisplay();
    detail::textDidChange(*this);
}

std::optional<std::string> TextField::placeholder() const
{
    if (!attributedPlaceholder_)
        return std::nullopt;
    return attributedPlaceholder_->string();
}

void TextField::setPlaceholder(std::optional<std::string> placeholder)
{
    if (!placeholder) {
        setAttributedPlaceholder(std::nullopt);
        return;
    }
    // The platform's placeholder grey.
    TextAttributes style;
    style.foregroundColor = Color::rgb255(60, 60, 67, 0.3);
    setAttributedPlaceholder(AttributedString(std::move(*placeholder), style));
}

void TextField::setAttributedPlaceholder(std::optional<AttributedString> placeholder)
{
    attributedPlaceholder_ = std::move(placeholder);
    setNeedsDisplay();
}

void TextField::setTextColor(Color color)
{
    if (color == textColor_)
        return;
    textColor_ = color;
    setNeedsDisplay();
}

void TextField::setFont(Font font)
{
    if (font == font_)
        return;
    font_ = std::move(font);
    setNeedsLayout();
    setNeedsDisplay();
}

void TextField::setLeftView(std::shared_ptr<View> view)
{
    if (view == leftView_)
        return;
    // Detached only while it still hangs on this field, since another parent may have taken it.
    // The new view is not added here but in layoutSubviews, once its mode lets it show.
    if (leftView_ && leftView_->superview() == this)
        leftView_->removeFromSuperview();
    leftView_ = std::move(view);
    setNeedsLayout();
}

void TextField::setRightView(std::shared_ptr<View> view)
{
    if (view == rightView_)
        return;
    if (rightView_ && rightView_->superview() == this)
        rightView_->removeFromSuperview();
    rightView_ = std::move(view);
    setNeedsLayout();
}

bool TextField::visible(TextFieldViewMode mode) const
{
    switch (mode) {
    case TextFieldViewMode::Never:
        return false;
    case TextFieldViewMode::WhileEditing:
        return isEditing_;
    case TextFieldViewMode::UnlessEditing:
        return !isEditing_;
    case TextFieldViewMode::Always:
        return true;
    }
    return false;
}

bool TextField::isLeftViewVisible() const { return leftView_ && visible(leftViewMode); }

bool TextField::isRightViewVisible() const { return rightView_ && visible(rightViewMode); }

Rect TextField::leftViewRect(Rect bounds) const
{
    if (!leftView_)
        return {};
    Size size = leftView_->frame().size;
    return { bounds.minX(), bounds.midY() - size.height / 2, size.width, size.height };
}

Rect TextField::rightViewRect(Rect bounds) const
{
    if (!rightView_)
        return {};
    Size size = rightView_->frame().size;
    return { bounds.maxX() - size.width, bounds.midY() - size.height / 2, size.width, size.height };
}

// A 19-point square, centred vertically, that leaves 5 points to the right edge (24 - 19).
Rect TextField::clearButtonRect(Rect bounds) const { return { bounds.maxX() - 24, bounds.midY() - 9.5, 19, 19 }; }

Rect TextField::textRect(Rect bounds) const
{
    // The side views that show take their width; a rounded border keeps 7 points of padding.
    double left = isLeftViewVisible() ? leftViewRect(bounds).width() : 0;
    double right = isRightViewVisible() ? rightViewRect(bounds).width() : 0;
    double padding = borderStyle == TextBorderStyle::RoundedRect ? 7 : 0;
    // With bounds 200 wide from x = 0, a visible left view of 30 and a rounded border, the text
    // starts at 37 and is 200 - 30 - 14 = 156 wide.
    return { bounds.minX() + left + padding, bounds.minY(), bounds.width() - left - right - 2 * padding, bounds.height() };
}

Rect TextField::editingRect(Rect bounds) const
{
    Rect rect = textRect(bounds);
    // The 24 points are the strip clearButtonRect uses at the right edge. A visible right view has
    // already had its width taken off that end by textRect.
    if (clearButtonMode != TextFieldViewMode::Never && visible(clearButtonMode) && !isRightViewVisible())
        rect.size.width -= 24;
    return rect;
}

Rect TextField::placeholderRect(Rect bounds) const { return textRect(bounds); }

void TextField::layoutSubviews()
{
    Control::layoutSubviews();
    // A side view is a subview only while it shows. Modes such as WhileEditing depend on
    // isEditing_, which is why both the beginning and the end of editing ask for a new layout.
    auto place = [this](std::shared_ptr<View> const& view, bool show, Rect rect) {
        if (!view)
            return;
        if (show) {
            if (view->superview() != this)
                addSubview(view);
            view->setFrame(rect);
        } else if (view->superview() == this) {
            view->removeFromSuperview();
        }
    };
    place(leftView_, isLeftViewVisible(), leftViewRect(bounds()));
    place(rightView_, isRightViewVisible(), rightViewRect(bounds()));
}

Size TextField::intrinsicContentSize() const
{
    Size size = textSize(text_.empty() ? placeholder().value_or("") : text_, font_);
    double padding = borderStyle == TextBorderStyle::RoundedRect ? 14 : 0;
    // The height comes from the font, not from the measured size, which is zero when both text and
    // placeholder are empty. The 14 points are the border's 7 on each side.
    return { size.width + padding, font_.lineHeight() + padding };
}

Size TextField::sizeThatFits(Size) const { return intrinsicContentSize(); }

// Editing

bool TextField::canBecomeFirstResponder() const { return isEnabled(); }

bool TextField::shouldBecomeFirstResponder()
{
    if (!canBecomeFirstResponder())
        return false;
    auto keep = lockedDelegate();
    // With no delegate, or one already destroyed, editing may begin.
    return !keep || keep->textFieldShouldBeginEditing(*this);
}

bool TextField::canResignFirstResponder()
{
    auto keep = lockedDelegate();
    return !keep || keep->textFieldShouldEndEditing(*this);
}

void TextField::didBecomeFirstResponder()
{
    isEditing_ = true;
    if (clearsOnBeginEditing)
        setText({});
    editingBegan();
    // Worked out after the possible clearing above: a field just emptied has nothing left for the
    // next key to replace.
    editedAgainSecure_ = isSecureTextEntry && !text_.empty();
    setNeedsLayout();
    auto self = weak_from_this();
    sendActions(ControlEvent::EditingDidBegin);
    if (self.expired())
        return;
    if (auto keep = lockedDelegate())
        keep->textFieldDidBeginEditing(*this);
    if (!self.expired())
        openWheel();
}

void TextField::didResignFirstResponder()
{
    isEditing_ = false;
    setNeedsLayout();
    auto self = weak_from_this();
    // The wheel's choice stands until the actions and the delegate have both run, so either can
    // ask isWheelChosen before it is reset below.
    sendActions(ControlEvent::EditingDidEnd);
    if (self.expired())
        return;
    if (auto keep = lockedDelegate())
        keep->textFieldDidEndEditing(*this);
    // Told once: a later editing starts from nothing chosen.
    if (!self.expired() && wheel())
        wheel()->setChosen(false);
}

Wheel* TextField::wheel() const
{
    // Null both without an input view and with one that is not a Wheel, so callers test the
    // result.
    return dynamic_cast<Wheel*>(inputView.get());
}

bool TextField::isWheelChosen() const
{
    auto* shown = wheel();
    return shown && shown->isChosen();
}

void TextField::chooseWheelShown()
{
    if (auto* shown = wheel())
        shown->setChosen(true);
}

void TextField::openWheel()
{
    // After the delegate's begin: the rows it binds there are the ones to stand on.
    auto* shown = wheel();
    if (!shown)
        return;
    shown->setChosen(false);
    auto* picker = dynamic_cast<PickerView*>(inputView.get());
    // Any other wheel, such as a date picker, stops here with only its choice reset. An empty text
    // names no row to look for.
    if (!picker || text_.empty())
        return;
    // Only component 0 is searched. Of two rows with the same text the earlier is selected, and
    // with no match the picker stays on the row it had.
    for (int row = 0, rows = picker->numberOfRows(0); row < rows; ++row) {
        if (picker->textForRow(row, 0) == text_) {
            picker->selectRow(row, 0, /*animated=*/false);
            return;
        }
    }
}

bool TextField::handleTap(int, std::optional<Point>)
{
    if (!isEnabled())
        return false;
    return becomeFirstResponder();
}

// Callers work out the key's range before replaceCharacters begins editing, when
// editedAgainSecure_ is not set yet. The test for a field not being edited covers that first key.
bool TextField::keyReplacesText() const
{
    // A key typed into a field not edited begins its editing again.
    return isSecureTextEntry && !text_.empty() && (!isEditing_ || editedAgainSecure_);
}

bool TextField::replaceCharacters(Range range, std::string const& replacement)
{
    if (!isEditing_ && !becomeFirstResponder())
        return false;
    if (takesNoKeys(*this) || !padOffers(keyboardType, replacement))
        return false;
    // Clamped only now, because beginning to edit may have changed the text: with
    // clearsOnBeginEditing, a caret of {5, 0} worked out beforehand becomes {0, 0}.
    range = detail::clamped(range, text_.size());
    if (auto keep = lockedDelegate()) {
        // A delegate may take the keystroke by its own route (a PIN box writes its one
        // character and moves on) and answer false: the keystroke was still taken.
        auto writes = textWrites_;
        if (!keep->shouldChangeCharactersIn(*this, range, replacement)) {
            bool taken = textWrites_ != writes;
            // A key the delegate took itself ends the replace-all state; a plain refusal leaves it
            // on for the next key.
            editedAgainSecure_ = editedAgainSecure_ && !taken;
            return taken;
        }
    }
    editedAgainSecure_ = false;
    std::string edited = text_;
    edited.replace(range.location, range.length, replacement);
    setText(std::move(edited));
    // Must follow setText, which puts the caret at the end of a changed text. Replacing {1, 2} of
    // "abcd" by "X" gives "aXd": setText leaves the caret at 3, and this moves it to 1 + 1 = 2.
    editWasApplied(range, replacement);
    sendActions(ControlEvent::EditingChanged);
    return true;
}

bool TextField::clear()
{
    if (!isEditing_ && !becomeFirstResponder())
        return false;
    if (takesNoKeys(*this))
        return false;
    if (auto keep = lockedDelegate()) {
        if (!keep->textFieldShouldClear(*this))
            return false;
    }
    // An empty field counts as cleared, but nothing changed, so EditingChanged is not fired.
    if (text_.empty())
        return true;
    setText({});
    sendActions(ControlEvent::EditingChanged);
    return true;
}

bool TextField::pressReturn()
{
    if (!isEditing_)
        return false;
    if (auto keep = lockedDelegate()) {
        if (!keep->textFieldShouldReturn(*this))
            return false;
    }
    auto self = weak_from_this();
    // Read before the send, while the field surely exists and no handler has altered its actions.
    // With no listener the key still returns true and editing goes on.
    bool listened = actionCount(ControlEvent::EditingDidEndOnExit) > 0;
    sendActions(ControlEvent::EditingDidEndOnExit);
    if (listened && !self.expired())
        resignFirstResponder();
    return true;
}

}
