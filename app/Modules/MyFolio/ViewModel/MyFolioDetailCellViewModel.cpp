/*
 * Formats amounts as rupee texts in two ways: a holding's row rounds and groups them, while the
 * totals above the list get two fixed decimals and no grouping.
 */
#include "app/Modules/MyFolio/ViewModel/MyFolioDetailCellViewModel.h"

#include "app/Helper/Extension/RoundTo.h"
#include "app/Helper/Extension/WithSeparator.h"

#include <cmath>
#include <cstdio>

namespace plenwick {

static std::string groupedRupees(std::optional<double> amount)
{
    return "₹ " + withSeparator(roundTo(amount.value_or(0), 2));
}

std::string MyFolioDetailCellViewModel::costValue() const
{
    return groupedRupees(modelObj ? modelObj->costValue : std::nullopt);
}

std::string MyFolioDetailCellViewModel::marketValue() const
{
    return groupedRupees(modelObj ? modelObj->marketValue : std::nullopt);
}

std::string rupeesWithTwoDecimals(std::optional<double> amount)
{
    // NaN and infinity count as 0 too, so the text is a plain number: 1234.5 gives "₹ 1234.50".
    double value = amount && std::isfinite(*amount) ? *amount : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return std::string("₹ ") + text;
}

}
