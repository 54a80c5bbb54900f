/*
 * Formats a SIP's instalment amount for its review row through the shared reviewAmountText.
 */
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipTransferOptionCellViewModel.h"

#include "app/Helper/Extension/DoubleText.h"

namespace plenwick {

std::string SipTransferOptionCellViewModel::amount() const
{
    return reviewAmountText(transferOptionModel.amount);
}

}
