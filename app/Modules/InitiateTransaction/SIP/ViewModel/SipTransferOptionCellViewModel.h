// SipTransferOptionCellViewModel.h - a SIP's instalments as their review row shows them.
#pragma once

#include "app/Modules/InitiateTransaction/SIP/Model/SipTransferOptionModel.h"

#include <string>

namespace plenwick {

struct SipTransferOptionCellViewModel {
    SipTransferOptionModel transferOptionModel;

    /// "₹  " and the instalment amount (0.0 when absent).
    std::string amount() const;
};

}
