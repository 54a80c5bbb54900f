// SWPSchemeValidationModel.h - a scheme's SWP limits.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SystematicPlanLimits.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// The shared limits and kind, and the fields of this plan alone, read the same way.
struct SWPSchemeValidationModel : SystematicPlanLimits {
    std::optional<double> halfYearlyAmtMultiples;
    std::optional<double> halfYearlyMinAmt;
    std::optional<double> halfYearlyMaxAmt;
    std::optional<long long> halfYearlyMinInstallmentNumber;
    std::optional<long long> halfYearlyMaxInstallmentNumber;
    std::optional<double> yearlyAmtMultiples;
    std::optional<double> yearlyMinAmt;
    std::optional<double> yearlyMaxAmt;
    std::optional<long long> yearlyMinInstallmentNumber;
    std::optional<long long> yearlyMaxInstallmentNumber;
    std::optional<std::string> minInstallDivisionFlag;
    std::optional<std::string> swpEnabled;
    std::optional<std::string> swpTaxCode;

    /// Always a model, the empty object included.
    static SWPSchemeValidationModel fromDict(Dict const& dictValues);

    bool operator==(SWPSchemeValidationModel const&) const = default;
};

/// A limits payload, as the transfer-option page receives it.
struct SWPSchemeValidationViewModel {
    SWPSchemeValidationModel schemeValidationModel;

    bool operator==(SWPSchemeValidationViewModel const&) const = default;
};

}
