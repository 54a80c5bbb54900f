// AttributedString.h - text with styled runs and inline attachments.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

enum class UnderlineStyle { None = 0, Single = 1, Thick = 2, Double = 9 };

/// An image placed inside text; it takes one character (U+FFFC) of the string.
struct TextAttachment {
    std::shared_ptr<Image> image;
    Rect bounds;
    bool operator==(TextAttachment const&) const = default;
};

/// The attributes of a run; an empty optional means "not set" (the label's own style shows).
struct TextAttributes {
    std::optional<Font> font;
    std::optional<Color> foregroundColor;
    std::optional<Color> backgroundColor;
    std::optional<UnderlineStyle> underlineStyle;
    std::optional<std::string> link;
    std::optional<TextAttachment> attachment;

    /// Sets every attribute that `other` sets.
    void merge(TextAttributes const& other);
    bool operator==(TextAttributes const&) const = default;
};

/// Stands in for the platform's (mutable) attributed string. Locations and lengths count
/// bytes of the UTF-8 text, so `std::string::find` gives ranges directly.
class AttributedString {
public:
    struct Run {
        size_t location = 0;
        size_t length = 0;
        TextAttributes attributes;
    };

    AttributedString() = default;
    explicit AttributedString(std::string text, TextAttributes attributes = {});
    /// The one-character string holding an attachment.
    static AttributedString attachment(TextAttachment attachment);
    static constexpr char const* attachmentCharacter = "\xEF\xBF\xBC";

    std::string const& string() const { return text_; }
    size_t length() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    /// Runs cover the text without gaps; neighbours with equal attributes are joined.
    std::vector<Run> const& runs() const { return runs_; }

    void append(AttributedString const& other);
    void insert(AttributedString const& other, size_t location);
    /// Adds attributes to a range (clamped to the text); attributes set before stay unless replaced.
    void addAttributes(TextAttributes const& attributes, size_t location, size_t length);
    /// Replaces all attributes of a range.
    void setAttributes(TextAttributes const& attributes, size_t location, size_t length);
    /// The attributes at a byte offset (empty past the end).
    TextAttributes attributesAt(size_t location) const;
    std::vector<TextAttachment> attachments() const;

    bool operator==(AttributedString const&) const;

private:
    void editRange(size_t location, size_t length, std::function<void(TextAttributes&)> const& edit);
    void splitAt(size_t location);
    void coalesce();

    std::string text_;
    std::vector<Run> runs_;
};

}
