// SWPTransferOptionCellViewModel.h - an SWP's withdrawal option as its review row shows it.
#pragma once

#include "app/Modules/InitiateTransaction/SWP/Model/SWPTransferOptionModel.h"

#include <string>

namespace plenwick {

struct SWPTransferOptionCellViewModel {
    SWPTransferOptionModel transferOptionModel;

    /// "₹  " and the amount (0.0 when absent).
    std::string amount() const;
    /// Capital appreciation ("V") withdraws no fixed amount.
    bool isAmountHidden() const;
};

}
