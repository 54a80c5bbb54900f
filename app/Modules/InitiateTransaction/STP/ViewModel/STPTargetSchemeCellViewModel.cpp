/*
 * Derives the review row's dividend text, naming an option just for a "DIVIDEND" scheme, so a
 * value stored with another kind of scheme is not shown.
 */
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTargetSchemeCellViewModel.h"

#include "app/Modules/InitiateTransaction/Common/ViewModel/TargetSchemeCellViewModel.h"

namespace plenwick {

bool STPTargetSchemeCellViewModel::isDividend() const
{
    return targetSchemeModel.investmentOption == "DIVIDEND";
}

std::string STPTargetSchemeCellViewModel::dividendOptionText() const
{
    return isDividend() ? dividendOptionName(targetSchemeModel.dividendOption) : std::string();
}

}
