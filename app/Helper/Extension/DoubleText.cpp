#include "app/Helper/Extension/DoubleText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace plenwick {

// The decimal form is kept while every digit it writes is exact for the type: up to the
// mantissa's range above, and down to 1e-4 below, where leading zeros would start to pile up.
template<class Number>
static std::string defaultText(Number value, Number exponentAbove)
{
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";

    char buffer[64];
    auto scientific = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<size_t>(scientific.ptr - buffer));
    // Read within the written text: the buffer holds no terminator, so what lies past it is not read.
    int exponent = 0;
    auto mark = text.find('e');
    if (mark != std::string_view::npos) {
        auto digits = text.substr(mark + 1);
        if (digits.starts_with('+'))
            digits.remove_prefix(1);
        std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    }
    if (value != 0 && (std::fabs(value) > exponentAbove || exponent < -4))
        return std::string(text);

    auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string result(buffer, fixed.ptr);
    if (result.find('.') == std::string::npos)
        result += ".0";
    return result;
}

std::string doubleText(double value) { return defaultText(value, 0x1p53); }

std::string floatText(float value) { return defaultText(value, 0x1p24f); }

std::string twoDecimalText(double value)
{
    char buffer[64];
    auto written = std::snprintf(buffer, sizeof buffer, "%.2f", value);
    // A magnitude too large for the buffer still reads as a number, in the exponent form.
    if (written < 0 || static_cast<size_t>(written) >= sizeof buffer)
        return doubleText(value);
    return std::string(buffer, static_cast<size_t>(written));
}

std::string reviewAmountText(std::optional<double> amount)
{
    return "\u20B9  " + doubleText(amount.value_or(0));
}

std::string sentValueText(std::optional<double> value)
{
    if (!value || !std::isfinite(*value) || *value == 0)
        return "0"; // not "-0.0"
    auto text = doubleText(*value);
    if (text.size() > 2 && text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text;
}

}
