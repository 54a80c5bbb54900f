/*
 * Turns one flex-index investment into the texts of its review row, computed from the model at
 * each call. Levels and shares take one path, in which a missing tranche or value becomes 0, while
 * mode and amount are read straight from the model.
 */
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexInvestmentCellViewModel.h"

#include "app/Helper/Extension/DoubleText.h"

#include <cmath>
#include <cstdio>

namespace plenwick {

namespace {

// Cut in floating point, so a value beyond any integer type still reads as digits, not a wrap.
std::string wholeText(std::optional<double> value)
{
    double whole = std::trunc(value.value_or(0));
    // trunc(-0.4) gives -0, which would print as "-0"; NaN becomes 0 here too.
    if (whole == 0 || std::isnan(whole))
        whole = 0;
    // The largest double has 309 digits in this format, so 400 leaves room for a sign and the
    // terminator.
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", whole);
    return text;
}

}

std::string FlexIndexInvestmentCellViewModel::levelText(int index) const
{
    auto const* entry = investmentModel.entry(index);
    return wholeText(entry && *entry ? (*entry)->sensexLevelForSwitch : std::nullopt);
}

std::string FlexIndexInvestmentCellViewModel::percentText(int index) const
{
    auto const* entry = investmentModel.entry(index);
    return wholeText(entry && *entry ? (*entry)->switchPercentage : std::nullopt) + "%";
}

std::string FlexIndexInvestmentCellViewModel::modeText() const
{
    return investmentModel.investmentMode == std::optional<std::string>("F") ? "Fixed" : "Flexible";
}

std::string FlexIndexInvestmentCellViewModel::amountText() const
{
    return "₹ " + doubleText(investmentModel.amount.value_or(0));
}

}
