// STPSchemeValidationModel.h - a target scheme's STP limits and dividend options.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SystematicPlanLimits.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// The limits and kind every systematic plan reads, and the fields of this plan alone.
struct STPSchemeValidationModel : SystematicPlanLimits {
    std::optional<std::string> sourceFlag, stpEnabled;
    std::optional<bool> dividendReinvestmentApplicable, dividendPayoutApplicable;

    /// Always a model, the empty object included.
    static STPSchemeValidationModel fromDict(Dict const& dictValues);

    bool operator==(STPSchemeValidationModel const&) const = default;
};

/// A limits payload, told apart from any other payload of a reply.
struct STPSchemeValidationViewModel {
    STPSchemeValidationModel schemeValidationModel;

    bool operator==(STPSchemeValidationViewModel const&) const = default;
};

}
