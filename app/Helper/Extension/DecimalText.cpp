#include "app/Helper/Extension/DecimalText.h"

#include <charconv>
#include <system_error>

namespace plenwick {

static bool isPlainDecimal(std::string_view text)
{
    bool sawDigit = false;
    bool sawPoint = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            sawDigit = true;
        else if (c == '.' && !sawPoint)
            sawPoint = true;
        else
            return false;
    }
    return sawDigit;
}

template<class Number>
static std::optional<Number> read(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!isPlainDecimal(text))
        return std::nullopt;

    Number value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too small for the type reads as zero; too large is no number (it would be infinity).
        bool anyWholeDigit = text.find_first_of("123456789") < text.find('.');
        if (anyWholeDigit)
            return std::nullopt;
        value = 0;
    } else if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<double> readDecimal(std::string_view text) { return read<double>(text); }

std::optional<float> readDecimalFloat(std::string_view text) { return read<float>(text); }

}
