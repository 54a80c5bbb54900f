// PurchaseSchemeValidationModel.h - the purchase rules of one scheme.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each key, named as its property, counts only when it holds the property's JSON type.
struct PurchaseSchemeValidationModel {
    std::optional<bool> addlPurchase;
    std::optional<std::string> endingType;
    std::optional<bool> isGrowth;
    std::optional<double> minAddlPurchaseAmt;
    std::optional<double> minFirstPurchaseAmt;
    std::optional<std::string> schemeType;
    std::optional<std::string> validationType;
    std::optional<std::string> webPurchaseEnabled;
    std::optional<bool> dividendReinvestmentApplicable;
    std::optional<bool> dividendPayoutApplicable;

    /// Always a model.
    static PurchaseSchemeValidationModel fromDict(Dict const& dictValues);

    bool operator==(PurchaseSchemeValidationModel const&) const = default;
};

}
