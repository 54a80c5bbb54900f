#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipAmountRules.h"

#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/DoubleText.h"
#include "platform/store/LocalizationTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace plenwick {

namespace {

/// Digits after the point of the shortest fixed text that reads back to the value.
int fractionDigits(double value)
{
    char buffer[400];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        return -1;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    auto point = text.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

}

bool isDecimalMultiple(double value, double multiple)
{
    if (multiple == 0 || !std::isfinite(value) || !std::isfinite(multiple))
        return false;
    int digits = std::max(fractionDigits(value), fractionDigits(multiple));
    double scale = std::pow(10.0, digits);
    double scaledValue = std::round(value * scale);
    double scaledMultiple = std::round(multiple * scale);
    // Whole numbers up to 2^53 are exact in a double; beyond, the floating remainder is all
    // there is.
    if (digits < 0 || digits > 15 || std::fabs(scaledValue) > 9.0e15 || std::fabs(scaledMultiple) > 9.0e15
        || scaledMultiple == 0)
        return std::fmod(value, multiple) == 0;
    return std::fmod(scaledValue, scaledMultiple) == 0;
}

ValidationResult validateSipAmount(std::string const& text, double minimumValue, double maltiplies, bool isPercentage)
{
    if (text.empty())
        return ValidationResult::empty();
    // A SIP names no maximum instalment: the catalogue's largest amount bounds it.
    if (!isPercentage) {
        if (auto fault = typedQuantityFault(text, TypedQuantity::money, largestTypedAmount))
            return ValidationResult::failed(store::localizedString(*fault));
    }
    for (unsigned char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
            return ValidationResult::failed(store::localizedString("Spaces are not allowed"));
    }
    for (unsigned char c : text) {
        if (c < 0x80 && std::isalpha(c))
            return ValidationResult::failed(store::localizedString("Only numbers are allowed"));
    }
    auto value = readDecimal(text);
    if (value.value_or(0) < minimumValue) {
        auto prefix = isPercentage ? std::string("Minimum percentage should be ") : std::string("Minimum amount should be ₹ ");
        return ValidationResult::failed(store::localizedString(prefix + doubleText(minimumValue)));
    }
    // Text such as "1,000" would otherwise pass a minimum of 0 and leave the amount unset.
    if (!value)
        return ValidationResult::failed(store::localizedString("Only numbers are allowed"));
    if (!isDecimalMultiple(*value, maltiplies))
        return ValidationResult::failed(store::localizedString("Amount should be multiple of " + doubleText(maltiplies)));
    return ValidationResult::success();
}

}
