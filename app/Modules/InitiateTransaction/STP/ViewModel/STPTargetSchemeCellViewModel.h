// STPTargetSchemeCellViewModel.h - an STP's target scheme as its review row shows it.
#pragma once

#include "app/Modules/InitiateTransaction/STP/Model/STPTargetSchemeModel.h"

#include <string>

namespace plenwick {

struct STPTargetSchemeCellViewModel {
    STPTargetSchemeModel targetSchemeModel;

    /// Whether the investment option is exactly "DIVIDEND".
    bool isDividend() const;
    /// For a dividend scheme "Re-Invest" ("Y") or "Payout" ("N"); empty otherwise.
    std::string dividendOptionText() const;
};

}
