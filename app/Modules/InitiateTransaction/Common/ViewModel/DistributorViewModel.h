// DistributorViewModel.h - a transaction's distributor as its review row shows it.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"
#include "platform/ui/Color.h"

#include <string>

namespace plenwick {

/// Everything follows from `euinOpted`: absent or "N" is a direct transaction; "Y", "Z" and any
/// other code go through a distributor.
struct DistributorViewModel {
    DistributorModel distributorModel;

    bool isThroughDistributor() const;
    /// "Yes" or "No".
    std::string isThroughDistributorStr() const;
    /// Green for "Yes", red for "No".
    ui::Color isThroughDistributorTextColor() const;
    /// Only "Z": the investor's self-declaration stands in for an EUIN.
    bool isSelfDeclr() const;
    /// "Self Declaration", or the EUIN name, "/" and the EUIN code (each empty when absent).
    std::string euinOptionText() const;
};

}
