// STPTransferOptionCellViewModel.h - an STP's transfer option as its review row shows it.
#pragma once

#include "app/Modules/InitiateTransaction/STP/Model/STPTransferOptionModel.h"

#include <string>

namespace plenwick {

struct STPTransferOptionCellViewModel {
    STPTransferOptionModel transferOptionModel;

    /// "₹  " and the amount (0.0 when absent).
    std::string amount() const;
    /// Capital appreciation ("V") moves no fixed amount.
    bool isAmountHidden() const;
    /// Only daily plans count instalments.
    bool isInstallmentHidden() const;
    /// Only weekly plans have a day of transfer.
    bool isDayOfTransferViewHidden() const;
    /// The weekday of `stpDay` read as a whole number: 2 "Monday" … 7 "Saturday", any other
    /// number "Sunday"; empty when it is absent or no number.
    std::string dayOfTransfer() const;
};

}
