// SipSchemeValidationModel.h - a scheme's SIP rules: options, limits per frequency, top-up limits.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each key, named as its property (misspellings included), counts only when it holds the
/// property's JSON type: text is never read as a number or a flag, and an instalment count must
/// be a whole number. Readers supply the defaults: minimums 0, multiples 1, counts 1.
struct SipSchemeValidationModel {
    std::optional<bool> addlPurchase;
    std::optional<std::string> endingType;
    /// Only true makes a growth option.
    std::optional<bool> isGrowth;
    std::optional<double> monAmtMultiples;
    std::optional<double> monMinAmt;
    std::optional<int> monMinInstallmentNumber;
    std::optional<double> dailyAmtMultiples;
    std::optional<double> dailyMinAmt;
    std::optional<int> dailyMinInstallmentNumber;
    std::optional<double> quarterlyAmtMultiples;
    std::optional<double> quarterlyMinAmt;
    std::optional<int> quarterlyMinInstallmentNumber;
    std::optional<std::string> schemeType;
    std::optional<std::string> validationType;
    std::optional<std::string> sipEnabled;
    std::optional<double> topupAmtMultples;
    std::optional<double> topupMinAmt;
    std::optional<double> topupMinPercentage;
    std::optional<double> topupPercentageMultples;
    /// Absent counts as allowed.
    std::optional<bool> dividendReinvestmentApplicable;
    std::optional<bool> dividendPayoutApplicable;

    /// Always a model.
    static SipSchemeValidationModel fromDict(Dict const& dictValues);

    bool operator==(SipSchemeValidationModel const&) const = default;
};

}
