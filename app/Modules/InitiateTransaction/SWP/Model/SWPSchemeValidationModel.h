// SWPSchemeValidationModel.h - a scheme's SWP limits.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field from the key of its name, kept only when the JSON type fits (a whole-number
/// field takes only a whole number); no field has a default here, the rules decide.
struct SWPSchemeValidationModel {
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
    std::optional<std::string> endingType;
    std::optional<std::string> investmentOption;
    std::optional<std::string> schemeType;
    std::optional<std::string> minInstallDivisionFlag;
    std::optional<std::string> swpEnabled;
    std::optional<std::string> validationType;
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
