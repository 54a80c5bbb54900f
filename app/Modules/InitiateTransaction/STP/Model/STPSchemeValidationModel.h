// STPSchemeValidationModel.h - a target scheme's STP limits and dividend options.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field from the key of its name, kept only when the JSON type fits (a whole-number
/// field takes only a whole number); no field has a default here, each reader decides.
struct STPSchemeValidationModel {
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
    std::optional<double> monAmtMultiples;
    std::optional<double> monMinAmt;
    std::optional<double> monMaxAmt;
    std::optional<long long> monMinInstallmentNumber;
    std::optional<long long> monMaxInstallmentNumber;
    std::optional<double> quarterlyAmtMultiples;
    std::optional<double> quarterlyMinAmt;
    std::optional<double> quarterlyMaxAmt;
    std::optional<long long> quarterlyMinInstallmentNumber;
    std::optional<long long> quarterlyMaxInstallmentNumber;
    std::optional<std::string> endingType;
    std::optional<std::string> investmentOption;
    std::optional<std::string> schemeType;
    std::optional<std::string> sourceFlag;
    std::optional<std::string> stpEnabled;
    std::optional<std::string> validationType;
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
