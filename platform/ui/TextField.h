// TextField.h - a one-line editable text field.
#pragma once

#include "platform/ui/AttributedString.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Wheel.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

enum class KeyboardType { Default, AsciiCapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, NamePhonePad, EmailAddress, DecimalPad, Twitter, WebSearch, AsciiCapableNumberPad };
enum class ReturnKeyType { Default, Go, Next, Done, Search, Send, Continue };
enum class AutocapitalizationType { None, Words, Sentences, AllCharacters };
enum class AutocorrectionType { Default, No, Yes };
enum class TextBorderStyle { None, Line, Bezel, RoundedRect };
enum class TextFieldViewMode { Never, WhileEditing, UnlessEditing, Always };

/// The field's delegate, with the platform's defaults (every "should" allows). A platform
/// method whose base name is only the sender's type is named after its first argument label.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate();
    virtual bool textFieldShouldBeginEditing(TextField&) { return true; }
    virtual void textFieldDidBeginEditing(TextField&) { }
    virtual bool textFieldShouldEndEditing(TextField&) { return true; }
    virtual void textFieldDidEndEditing(TextField&) { }
    /// Asked before a person's edit replaces `range` (bytes of the current text) by
    /// `replacementString`; false keeps the text as it was.
    virtual bool shouldChangeCharactersIn(TextField&, Range /*range*/, std::string const& /*replacementString*/) { return true; }
    virtual bool textFieldShouldClear(TextField&) { return true; }
    virtual bool textFieldShouldReturn(TextField&) { return true; }
};

/// Stands in for the platform text field. Text set in code fires nothing; a person's edits
/// (typeText, paste, deleteBackward, deleteForward at the caret, replaceCharacters, clear,
/// pressReturn — what the test driver and the presenter call) go through the delegate and fire
/// the editing events.
///
/// Editing begins and ends with the first responder: begin fires EditingDidBegin, then the
/// delegate's didBeginEditing; end fires EditingDidEnd, then didEndEditing.
///
/// As on a phone, a secure field that begins editing with text in it drops that text at the first
/// key (Backspace and a paste too): it replaces the whole text, wherever the caret is. A field
/// whose text is shown (secure entry off when the key comes) keeps its text and caret.
class TextField : public Control, public TextInput {
public:
    TextField();
    explicit TextField(Rect frame);
    explicit TextField(Coder const& coder);
    ~TextField() override;

    /// Reactive extensions (Reactive.h).
    Reactive<TextField> rx();

    /// Never nil: an absent text reads as "", as on the platform.
    std::string const& text() const override { return text_; }
    void setText(std::string text);
    std::optional<std::string> placeholder() const;
    void setPlaceholder(std::optional<std::string> placeholder);
    std::optional<AttributedString> const& attributedPlaceholder() const { return attributedPlaceholder_; }
    void setAttributedPlaceholder(std::optional<AttributedString> placeholder);
    Color textColor() const { return textColor_; }
    void setTextColor(Color color);
    Font const& font() const { return font_; }
    void setFont(Font font);
    TextAlignment textAlignment = TextAlignment::Natural;

    bool isSecureTextEntry = false;
    /// The number pad (either kind) takes digits 0-9 only: another typed key, or a paste that
    /// holds one, changes nothing and reaches no delegate. Deleting is always offered.
    KeyboardType keyboardType = KeyboardType::Default;
    ReturnKeyType returnKeyType = ReturnKeyType::Default;
    /// The platform's content type identifier ("oneTimeCode", "password"...); empty for none.
    std::string textContentType;
    AutocapitalizationType autocapitalizationType = AutocapitalizationType::Sentences;
    AutocorrectionType autocorrectionType = AutocorrectionType::Default;
    TextBorderStyle borderStyle = TextBorderStyle::None;
    TextFieldViewMode clearButtonMode = TextFieldViewMode::Never;
    bool clearsOnBeginEditing = false;
    bool adjustsFontSizeToFitWidth = false;
    double minimumFontSize = 0;

    /// Replaces the keyboard while editing (a picker, a date picker). A wheel of either kind
    /// leaves the field no keys: typed text, deletions and the clear button change nothing, and
    /// the text is what the owner writes from the chosen row or date.
    std::shared_ptr<View> inputView;
    /// Shown above the keyboard (usually a Toolbar with Done/Next/Cancel items).
    std::shared_ptr<View> inputAccessoryView;
    /// The input view as a wheel; nullptr for the keyboard. Each editing opens a picker's wheel on
    /// the row that shows the field's text, where one does (the field's answer, so that a turn
    /// goes from it), and with nothing chosen.
    Wheel* wheel() const;
    /// Whether the person chose on the wheel in this editing, the one being ended included: what
    /// a field's end of editing may apply. False without a wheel.
    bool isWheelChosen() const;
    /// The keyboard's Done over a wheel: what it shows is chosen.
    void chooseWheelShown();
    std::shared_ptr<View> const& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<View> view);
    TextFieldViewMode leftViewMode = TextFieldViewMode::Never;
    std::shared_ptr<View> const& rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<View> view);
    TextFieldViewMode rightViewMode = TextFieldViewMode::Never;
    /// Whether the left (right) view shows now, by its mode and the editing state.
    bool isLeftViewVisible() const;
    bool isRightViewVisible() const;

    /// Not owning: the delegate usually owns the field.
    std::weak_ptr<TextFieldDelegate> delegate;
    bool isEditing() const { return isEditing_; }
    /// How a text wider than the text rectangle is drawn, as on the platform: its start ending in
    /// "…" while the field is not being edited; scrolled to the caret while it is.
    LineBreakMode drawnLineBreakMode() const { return isEditing_ ? LineBreakMode::ByClipping : LineBreakMode::ByTruncatingTail; }

    // Rectangles, overridable as on the platform.
    virtual Rect textRect(Rect bounds) const;
    virtual Rect editingRect(Rect bounds) const;
    virtual Rect placeholderRect(Rect bounds) const;
    virtual Rect leftViewRect(Rect bounds) const;
    virtual Rect rightViewRect(Rect bounds) const;
    virtual Rect clearButtonRect(Rect bounds) const;

    // A person's editing (typing at the caret: TextInput). Each starts editing first if needed
    // and returns whether it happened.
    /// A delegate that refuses but writes the field itself took the edit: true as well.
    bool replaceCharacters(Range range, std::string const& replacement) override;
    /// The clear button: empties the field if the delegate agrees.
    bool clear();
    /// The return key: asks textFieldShouldReturn; when it agrees, fires EditingDidEndOnExit,
    /// which ends editing when something listens to it.
    bool pressReturn();

    bool canBecomeFirstResponder() const override;
    bool canResignFirstResponder() override;
    /// A tap starts editing.
    bool handleTap(int taps = 1, std::optional<Point> location = std::nullopt) override;
    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;

protected:
    bool shouldBecomeFirstResponder() override;
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;
    bool keyReplacesText() const override;

private:
    std::shared_ptr<TextFieldDelegate> lockedDelegate() const { return delegate.lock(); }
    bool visible(TextFieldViewMode mode) const;
    void openWheel();

    std::string text_;
    unsigned long textWrites_ = 0; // every setText, changed or not
    std::optional<AttributedString> attributedPlaceholder_;
    Color textColor_ = Color::black();
    Font font_ = Font::systemFont(17);
    std::shared_ptr<View> leftView_;
    std::shared_ptr<View> rightView_;
    bool isEditing_ = false;
    bool editedAgainSecure_ = false; // began editing secure with text, and no key taken since
};

}
