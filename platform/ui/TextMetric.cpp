/*
 * Measures text by arithmetic alone, from character counts and the font's point size. textSize
 * splits the text at "\n", wraps each piece by count, then multiplies the widest line and the
 * number of lines by the character width and line height.
 */
#include "platform/ui/TextMetric.h"

#include "platform/ui/Font.h"

#include <algorithm>
#include <cmath>

namespace ui {

double characterWidth(Font const& font) { return font.pointSize * 0.5; }

static size_t codePoints(std::string_view text)
{
    return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

Size textSize(std::string_view text, Font const& font, double maxWidth, int numberOfLines)
{
    if (text.empty())
        return {};
    double glyph = characterWidth(font);
    size_t perLine = 0;
    // Zero in perLine means no wrapping, so a width narrower than one character is raised to 1.
    if (maxWidth > 0 && glyph > 0)
        perLine = std::max<size_t>(1, static_cast<size_t>(std::floor(maxWidth / glyph)));

    size_t lines = 0;
    size_t widest = 0;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        size_t count = codePoints(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (perLine > 0 && count > perLine) {
            // Rounds up: 25 characters at 10 per line take (25 + 9) / 10 = 3 lines.
            lines += (count + perLine - 1) / perLine;
            widest = std::max(widest, perLine);
        } else {
            lines += 1;
            widest = std::max(widest, count);
        }
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (numberOfLines > 0)
        lines = std::min(lines, static_cast<size_t>(numberOfLines));
    return { static_cast<double>(widest) * glyph, static_cast<double>(lines) * font.lineHeight() };
}

}
