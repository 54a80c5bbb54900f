/*
 * Gives the review row its amount text and tells when to hide it; a plan without a type still
 * shows its amount.
 */
#include "app/Modules/InitiateTransaction/SWP/ViewModel/SWPTransferOptionCellViewModel.h"

#include "app/Helper/Extension/DoubleText.h"

namespace plenwick {

std::string SWPTransferOptionCellViewModel::amount() const
{
    return reviewAmountText(transferOptionModel.amount);
}

bool SWPTransferOptionCellViewModel::isAmountHidden() const
{
    return transferOptionModel.swpType == "V";
}

}
