// RedeemValidationModel.h - a scheme's redemption limits as the server states them.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field from the key of its name, only when of its JSON type (a number sent as text is
/// no number); texts kept exactly as sent. "LIQUID" as `schemeType` marks a liquid scheme.
struct RedeemValidationModel {
    std::optional<double> minRedemptionAmt;
    std::optional<double> minRedemptionUnit;
    std::optional<double> redeemAmtMultiples;
    std::optional<std::string> endingType;
    std::optional<double> navValue;
    std::optional<std::string> schemeType;
    std::optional<std::string> validationType;

    /// Always a model.
    static std::optional<RedeemValidationModel> fromDict(Dict const& dictValues);

    bool operator==(RedeemValidationModel const&) const = default;
};

}
