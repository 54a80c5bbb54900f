// STPSchemeValidationModel.h - a target scheme's STP limits and dividend options.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SystematicPlanLimits.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// The shared limits and kind, and the fields of this plan alone, read the same way.
struct STPSchemeValidationModel : SystematicPlanLimits {
    std::optional<double> dailyAmtMultiples;
    std::optional<double> dailyMinAmt;
    std::optional<double> dailyMaxAmt;
    std::optional<long long> dailyMinInstallmentNumber;
    std::optional<long long> dailyMaxInstallmentNumber;
    std::optional<double> weeklyAmtMultiples;
    std::optional<double> weeklyMinAmt;
    std::optional<double> weeklyMaxAmt;
    std::optional<long long> weeklyMinInstallmentNumber;
    std::optional<long long> weeklyMaxInstallmentNumber;
    std::optional<std::string> sourceFlag;
    std::optional<std::string> stpEnabled;
    std::optional<bool> dividendReinvestmentApplicable;
    std::optional<bool> dividendPayoutApplicable;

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
