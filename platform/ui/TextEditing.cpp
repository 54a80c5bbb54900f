/*
 * Walks UTF-8 text by byte offset, taking a byte of the form 10xxxxxx as the inside of a character
 * and stepping over it.
 */
#include "platform/ui/TextEditing.h"

#include <algorithm>

namespace ui::detail {

static bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::vector<std::string_view> characters(std::string_view text)
{
    std::vector<std::string_view> result;
    for (size_t start = 0; start < text.size();) {
        size_t end = nextCharacter(text, start);
        result.push_back(text.substr(start, end - start));
        start = end;
    }
    return result;
}

size_t characterStart(std::string_view text, size_t offset)
{
    if (offset >= text.size())
        return text.size();
    while (offset > 0 && isContinuation(text[offset]))
        --offset;
    return offset;
}

// In "aé" (3 bytes), offset 3 looks at byte 2, a continuation byte, and walks back to 1.
size_t previousCharacter(std::string_view text, size_t offset)
{
    offset = std::min(offset, text.size());
    return offset == 0 ? 0 : characterStart(text, offset - 1);
}

size_t nextCharacter(std::string_view text, size_t offset)
{
    if (offset >= text.size())
        return text.size();
    ++offset;
    while (offset < text.size() && isContinuation(text[offset]))
        ++offset;
    return offset;
}

Range clamped(Range range, size_t size)
{
    // The location goes first, so that the subtraction below cannot wrap: {3, 10} in 5 bytes
    // becomes {3, 2}, and {9, 1} becomes {5, 0}.
    range.location = std::min(range.location, size);
    range.length = std::min(range.length, size - range.location);
    return range;
}

}
