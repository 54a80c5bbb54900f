/*
 * Reads decimal text without regard to locale and tells why a typed amount cannot be taken.
 * `isPlainDecimal` is the gate for both: `read` strips one sign before asking it, while
 * `typedQuantityFault` asks with the sign still in place, so "-5" reads as a number but is a fault
 * when typed. One template serves both number types, which differ only in range and rounding.
 */
#include "app/Helper/Extension/DecimalText.h"

#include "app/Helper/Extension/DoubleText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

namespace plenwick {

bool isPlainDecimal(std::string_view text)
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
    // Has to come before `from_chars`, which by itself accepts "inf", "nan" and a minus sign, so
    // that "--5" would pass once the first sign is gone.
    if (!isPlainDecimal(text))
        return std::nullopt;

    Number value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too small for the type reads as zero; too large is no number (it would be infinity).
        bool anyWholeDigit = text.find_first_of("123456789") < text.find('.');
        // Without a point the second search gives npos, so any non-zero digit of a whole number
        // counts as standing before it. In "0.00...01" the first such digit comes after the point,
        // and the value falls through to zero.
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

std::optional<std::string> typedQuantityFault(std::string_view text, TypedQuantity quantity, std::optional<double> maximum)
{
    bool const isMoney = quantity == TypedQuantity::money;
    // The parameter is unsigned because `isspace` is undefined for negative values, which bytes of
    // non-ASCII text have where char is signed.
    if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
        return "Spaces are not allowed";
    // Only digits and a point: a sign or an exponent would be sent as something else than typed.
    auto value = isPlainDecimal(text) ? readDecimal(text) : std::nullopt;
    if (!value)
        return "Only numbers are allowed";
    auto point = text.find('.');
    auto decimals = point == std::string_view::npos ? 0 : text.size() - point - 1;
    // "12.345" has 6 characters with the point at index 2, so 6 - 2 - 1 = 3 decimals: allowed for
    // units, one too many for money. "5." counts 0.
    if (decimals > (isMoney ? 2u : 3u))
        return isMoney ? "Amount can have at most 2 decimals" : "Units can have at most 3 decimals";
    if (!(*value > 0))
        return isMoney ? "Amount must be more than 0" : "Units must be more than 0";
    if (maximum && *value > *maximum)
        return isMoney ? "Maximum amount should be ₹ " + doubleText(*maximum) : "Maximum units should be " + doubleText(*maximum);
    return std::nullopt;
}

}
