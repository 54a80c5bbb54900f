#include "platform/ui/TextEditing.h"

#include <algorithm>

namespace ui::detail {

static bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::vector<std::string_view> characters(std::string_view text)
{
    std::vector<std::string_view> result;
    for (size_t start = 0; start < text.size();) {
        size_t end = start + 1;
        while (end < text.size() && isContinuation(text[end]))
            ++end;
        result.push_back(text.substr(start, end - start));
        start = end;
    }
    return result;
}

size_t lastCharacterStart(std::string_view text)
{
    if (text.empty())
        return 0;
    size_t start = text.size() - 1;
    while (start > 0 && isContinuation(text[start]))
        --start;
    return start;
}

Range clamped(Range range, size_t size)
{
    range.location = std::min(range.location, size);
    range.length = std::min(range.length, size - range.location);
    return range;
}

}
