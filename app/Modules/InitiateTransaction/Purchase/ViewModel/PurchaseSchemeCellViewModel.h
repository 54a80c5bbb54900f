// PurchaseSchemeCellViewModel.h - a purchase scheme as its review row shows it.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseSchemeModel.h"

#include <string>

namespace plenwick {

/// Also the flex-index target row's view model.
struct PurchaseSchemeCellViewModel {
    PurchaseSchemeModel schemeModel;
    std::string folioNumber;

    /// Whether the investment option is exactly "DIVIDEND".
    bool isDividend() const;
    /// "₹  " and the amount ("₹  5000.0"; 0.0 when absent).
    std::string amount() const;
};

}
