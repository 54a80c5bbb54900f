// TextView.h - a multi-line, scrollable, optionally editable text view.
#pragma once

#include "platform/ui/AttributedString.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextInput.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

/// The text view's delegate, with the platform's defaults.
class TextViewDelegate : public ScrollViewDelegate {
public:
    ~TextViewDelegate() override;
    virtual bool textViewShouldBeginEditing(TextView&) { return true; }
    virtual void textViewDidBeginEditing(TextView&) { }
    virtual bool textViewShouldEndEditing(TextView&) { return true; }
    virtual void textViewDidEndEditing(TextView&) { }
    /// Asked before a person's edit; false keeps the text.
    virtual bool shouldChangeTextIn(TextView&, Range /*range*/, std::string const& /*replacementText*/) { return true; }
    virtual void textViewDidChange(TextView&) { }
    /// Asked when a person taps a link of the attributed text; false stops the platform opening it.
    virtual bool shouldInteractWith(TextView&, std::string const& /*url*/, Range /*characterRange*/) { return true; }
};

/// Stands in for the platform text view. Like the text field, text set in code tells nobody;
/// a person's edits (at the caret: TextInput) go through the delegate. A tapped link is reported to the delegate and,
/// when it allows, recorded in `openedURLs` (nothing leaves the process).
class TextView : public ScrollView, public TextInput {
public:
    TextView();
    explicit TextView(Rect frame);
    explicit TextView(Coder const& coder);
    ~TextView() override;

    std::string const& text() const override { return text_; }
    void setText(std::string text);
    std::optional<AttributedString> const& attributedText() const { return attributedText_; }
    void setAttributedText(std::optional<AttributedString> text);
    std::optional<Font> font() const { return font_; }
    void setFont(std::optional<Font> font);
    std::optional<Color> textColor() const { return textColor_; }
    void setTextColor(std::optional<Color> color);
    TextAlignment textAlignment = TextAlignment::Natural;
    bool isEditable = true;
    bool isSelectable = true;
    EdgeInsets textContainerInset { 8, 0, 8, 0 };
    std::weak_ptr<TextViewDelegate> delegate;
    std::shared_ptr<View> inputView;
    std::shared_ptr<View> inputAccessoryView;
    bool isEditing() const { return isEditing_; }

    // A person's editing.
    bool replaceCharacters(Range range, std::string const& replacement) override;
    /// A tap on a link of the attributed text; returns whether it was followed.
    bool tapLink(std::string const& url);
    std::vector<std::string> const& openedURLs() const { return openedURLs_; }

    bool canBecomeFirstResponder() const override { return isEditable; }
    bool canResignFirstResponder() override;
    bool handleTap(int taps = 1, std::optional<Point> location = std::nullopt) override;
    Size sizeThatFits(Size size) const override;

protected:
    std::shared_ptr<ScrollViewDelegate> scrollDelegate() const override { return delegate.lock(); }
    bool shouldBecomeFirstResponder() override;
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;

private:
    std::string text_;
    std::optional<AttributedString> attributedText_;
    std::optional<Font> font_;
    std::optional<Color> textColor_;
    bool isEditing_ = false;
    std::vector<std::string> openedURLs_;
};

}
