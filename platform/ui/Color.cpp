/*
 * Parses a hex colour string two digits at a time and gives nothing as soon as the length or a
 * digit is wrong.
 */
#include "platform/ui/Color.h"

namespace ui {

static int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<Color> Color::fromHex(std::string_view hex)
{
    if (!hex.empty() && hex.front() == '#')
        hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Alpha starts at 255, so six digits, which fill only the first three parts, give 255 / 255 =
    // 1, opaque.
    double parts[4] = { 0, 0, 0, 255 };
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int high = hexDigit(hex[2 * i]);
        int low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        parts[i] = high * 16 + low;
    }
    return Color::rgb255(parts[0], parts[1], parts[2], parts[3] / 255);
}

}
