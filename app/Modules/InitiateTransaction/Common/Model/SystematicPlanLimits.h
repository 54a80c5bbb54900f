// SystematicPlanLimits.h - a scheme's limits for the systematic plans (STP and SWP): per
// frequency the amount's minimum, maximum and multiple and the instalment numbers, and the
// scheme's kind.
#pragma once

#include "app/Helper/Enums/FrequencyType.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// One frequency's limits, as the server sent them.
struct FrequencyLimits {
    std::optional<double> amtMultiples;
    std::optional<double> minAmt;
    std::optional<double> maxAmt;
    std::optional<long long> minInstallmentNumber;
    std::optional<long long> maxInstallmentNumber;
};

/// Each field from the key of its name, kept only when the JSON type fits (a whole-number
/// field takes only a whole number); no field has a default here, the rules decide. Each plan
/// reads every frequency's keys; its rules use the frequencies it offers.
struct SystematicPlanLimits {
    // Per frequency: daily, weekly, monthly ("mon"), quarterly, half-yearly and yearly.
    std::optional<double> dailyAmtMultiples, weeklyAmtMultiples, monAmtMultiples, quarterlyAmtMultiples,
        halfYearlyAmtMultiples, yearlyAmtMultiples;
    std::optional<double> dailyMinAmt, weeklyMinAmt, monMinAmt, quarterlyMinAmt, halfYearlyMinAmt, yearlyMinAmt;
    std::optional<double> dailyMaxAmt, weeklyMaxAmt, monMaxAmt, quarterlyMaxAmt, halfYearlyMaxAmt, yearlyMaxAmt;
    std::optional<long long> dailyMinInstallmentNumber, weeklyMinInstallmentNumber, monMinInstallmentNumber,
        quarterlyMinInstallmentNumber, halfYearlyMinInstallmentNumber, yearlyMinInstallmentNumber;
    std::optional<long long> dailyMaxInstallmentNumber, weeklyMaxInstallmentNumber, monMaxInstallmentNumber,
        quarterlyMaxInstallmentNumber, halfYearlyMaxInstallmentNumber, yearlyMaxInstallmentNumber;
    std::optional<std::string> endingType;
    std::optional<std::string> investmentOption;
    std::optional<std::string> schemeType;
    std::optional<std::string> validationType;

    /// The frequency's limits; all absent for `none`.
    FrequencyLimits limitsOf(FrequencyType frequency) const;

    bool operator==(SystematicPlanLimits const&) const = default;

protected:
    /// The fields above from `dictValues`.
    static SystematicPlanLimits readPlanLimits(Dict const& dictValues);
};

}
