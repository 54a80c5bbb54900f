/*
 * Turns asset-class codes into types and names, and amounts and shares into display text. Missing
 * or unusable input gets a fallback instead of an error, so callers can set the result on a label
 * directly.
 */
#include "app/Modules/Dashboard/ViewModel/AumCellViewModel.h"

#include "app/Helper/Extension/RoundTo.h"

#include <cmath>
#include <cstdio>

namespace plenwick {

AUMType aumTypeOf(std::optional<std::string> const& code)
{
    if (code == "CASH")
        return AUMType::cash;
    if (code == "EQUITY")
        return AUMType::equity;
    if (code == "LIQUID")
        return AUMType::liquid;
    if (code == "DEBT")
        return AUMType::debt;
    return AUMType::total;
}

std::string aumClassName(AUMType aumType)
{
    switch (aumType) {
    case AUMType::cash:
        return "Cash";
    case AUMType::equity:
        return "Equity";
    case AUMType::debt:
        return "Debt";
    case AUMType::liquid:
        return "Liquid";
    case AUMType::total:
        return "Total";
    }
    return "Total";
}

std::string rupeesFixedTwo(std::optional<double> amount)
{
    // NaN and infinity count as 0 too, so "nan" or "inf" never reaches a label.
    double value = amount && std::isfinite(*amount) ? *amount : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return std::string("₹ ") + text;
}

std::string percentText(double value)
{
    if (!std::isfinite(value))
        return "";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", roundTo(value, 2));
    std::string digits = text;
    // At most two fraction digits: no zeros at the end, and no point without them.
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.')
        digits.pop_back();
    // A tiny negative such as -0.001 rounds to "-0.00" and is trimmed to "-0"; the sign is
    // dropped.
    if (digits == "-0")
        digits = "0";
    return digits + " %";
}

}
