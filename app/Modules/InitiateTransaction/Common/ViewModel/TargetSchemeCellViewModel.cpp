/*
 * Turns a target scheme's dividend code into the wording of its review row; a code on a scheme
 * that is not a dividend one gives no text.
 */
#include "app/Modules/InitiateTransaction/Common/ViewModel/TargetSchemeCellViewModel.h"

namespace plenwick {

std::string dividendOptionName(std::optional<std::string> const& dividendOption)
{
    // An absent code compares unequal to both letters and falls through to the empty result.
    if (dividendOption == "Y")
        return "Re-Invest";
    if (dividendOption == "N")
        return "Payout";
    return {};
}

bool TargetSchemeCellViewModel::isDividend() const
{
    return targetSchemeModel.investmentOption == "DIVIDEND";
}

std::string TargetSchemeCellViewModel::dividendOptionText() const
{
    return isDividend() ? dividendOptionName(targetSchemeModel.dividendOption) : std::string();
}

}
