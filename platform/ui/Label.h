// Label.h - a read-only text view.
#pragma once

#include "platform/ui/AttributedString.h"
#include "platform/ui/Font.h"
#include "platform/ui/View.h"

#include <optional>
#include <string>

namespace ui {

enum class TextAlignment { Left, Center, Right, Justified, Natural };
enum class LineBreakMode { ByWordWrapping, ByCharWrapping, ByClipping, ByTruncatingHead, ByTruncatingTail, ByTruncatingMiddle };

/// Stands in for the platform label, with its defaults: system font 17, black text, natural
/// alignment, one line, truncating tail, no user interaction. Plain and attributed text mirror
/// each other: setting the text replaces the attributed text by one run in the label's style,
/// setting the attributed text sets the text to its characters.
class Label : public View {
public:
    Label();
    explicit Label(Rect frame);
    explicit Label(Coder const& coder);
    ~Label() override;

    /// Reactive extensions (Reactive.h).
    Reactive<Label> rx();

    /// Nothing when the text was never set or set to nothing (the platform's nil text).
    std::optional<std::string> const& text() const { return text_; }
    void setText(std::optional<std::string> text);
    std::optional<AttributedString> const& attributedText() const { return attributedText_; }
    void setAttributedText(std::optional<AttributedString> text);
    /// How many times the text was set, the same text again included: a rule the page shows
    /// again as the person types is told from a caption that only stands there.
    unsigned long long timesTextSet() const { return timesTextSet_; }

    Color textColor() const { return textColor_; }
    void setTextColor(Color color);
    Font const& font() const { return font_; }
    void setFont(Font font);
    TextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(TextAlignment alignment);
    /// 0 means no limit.
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);
    LineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(LineBreakMode mode);
    bool adjustsFontSizeToFitWidth = false;
    double minimumScaleFactor = 0;
    bool isEnabled = true;
    std::optional<Color> highlightedTextColor;

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size size) const override;
    /// The byte offset of the character under a point of the label, by the toolkit's text metric
    /// (text is drawn from the top, aligned per textAlignment); nothing off the text.
    std::optional<size_t> characterIndexAt(Point point) const;

private:
    std::string const& shownText() const;

    std::optional<std::string> text_;
    std::optional<AttributedString> attributedText_;
    unsigned long long timesTextSet_ = 0;
    Color textColor_ = Color::black();
    Font font_ = Font::systemFont(17);
    TextAlignment textAlignment_ = TextAlignment::Natural;
    int numberOfLines_ = 1;
    LineBreakMode lineBreakMode_ = LineBreakMode::ByTruncatingTail;
};

}
