/*
 * Formats folio values as text for the review's summary rows, with a fallback for each missing
 * value.
 */
#include "app/Modules/FolioCreation/ViewModel/ReviewFolioCellViewModels.h"

#include "platform/store/LocalizationTable.h"

namespace plenwick {

std::string IncomeDetailCellViewModel::netWorth() const
{
    return "₹ " + std::to_string(incomeDetailsModel.netWorth.value_or(0));
}

std::string PepAndFatcaCellViewModel::pepStaus() const
{
    // A missing status does not equal "NONE", so it falls through and shows as empty text.
    if (fatcaDetailsModel.politicalStatus == "NONE")
        return store::localizedString("Not Applicable");
    return fatcaDetailsModel.politicalStatus.value_or("");
}

std::string NomineeDetailCellViewModel::allocatedPropotion(std::size_t index) const
{
    // With two nominees, index 2 gives empty text rather than "0 %".
    if (index >= nomineeDetailsModelArray.size())
        return "";
    return std::to_string(nomineeDetailsModelArray[index].percentage.value_or(0)) + " %";
}

}
