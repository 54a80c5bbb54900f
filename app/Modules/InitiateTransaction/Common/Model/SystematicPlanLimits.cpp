/*
 * Reads and looks up plan limits through one table that ties a frequency to its key prefix and its
 * five fields. readPlanLimits walks the table to fill the fields, and limitsOf walks the same
 * table to gather one frequency's set, so both agree on which field belongs to which frequency. A
 * frequency without a row is neither read nor found.
 */
#include "app/Modules/InitiateTransaction/Common/Model/SystematicPlanLimits.h"

#include "platform/json/Dict.h"

namespace plenwick {

namespace {

using L = SystematicPlanLimits;

/// Where a frequency's limits live, and the prefix of their keys.
struct FrequencyFields {
    FrequencyType frequency;
    char const* keyPrefix;
    // A pointer to member names a field without an object; the object is supplied at use, as in
    // limits.*fields.minAmt. Neighbouring members share a type, so initialisers swapped in the
    // table would still compile and quietly mix up the limits.
    std::optional<double> L::*amtMultiples;
    std::optional<double> L::*minAmt;
    std::optional<double> L::*maxAmt;
    std::optional<long long> L::*minInstallmentNumber;
    std::optional<long long> L::*maxInstallmentNumber;
};

constexpr FrequencyFields frequencies[] = {
    { FrequencyType::daily, "daily", &L::dailyAmtMultiples, &L::dailyMinAmt, &L::dailyMaxAmt, &L::dailyMinInstallmentNumber, &L::dailyMaxInstallmentNumber },
    { FrequencyType::weekly, "weekly", &L::weeklyAmtMultiples, &L::weeklyMinAmt, &L::weeklyMaxAmt, &L::weeklyMinInstallmentNumber, &L::weeklyMaxInstallmentNumber },
    { FrequencyType::monthly, "mon", &L::monAmtMultiples, &L::monMinAmt, &L::monMaxAmt, &L::monMinInstallmentNumber, &L::monMaxInstallmentNumber },
    { FrequencyType::quarterly, "quarterly", &L::quarterlyAmtMultiples, &L::quarterlyMinAmt, &L::quarterlyMaxAmt, &L::quarterlyMinInstallmentNumber, &L::quarterlyMaxInstallmentNumber },
    { FrequencyType::halfYearly, "halfYearly", &L::halfYearlyAmtMultiples, &L::halfYearlyMinAmt, &L::halfYearlyMaxAmt, &L::halfYearlyMinInstallmentNumber, &L::halfYearlyMaxInstallmentNumber },
    { FrequencyType::yearly, "yearly", &L::yearlyAmtMultiples, &L::yearlyMinAmt, &L::yearlyMaxAmt, &L::yearlyMinInstallmentNumber, &L::yearlyMaxInstallmentNumber },
};

}

FrequencyLimits SystematicPlanLimits::limitsOf(FrequencyType frequency) const
{
    for (auto const& fields : frequencies) {
        if (fields.frequency == frequency)
            return { this->*fields.amtMultiples, this->*fields.minAmt, this->*fields.maxAmt, this->*fields.minInstallmentNumber,
                this->*fields.maxInstallmentNumber };
    }
    // Reached by a frequency that has no row, such as none.
    return {};
}

SystematicPlanLimits SystematicPlanLimits::readPlanLimits(Dict const& dictValues)
{
    SystematicPlanLimits limits;
    for (auto const& fields : frequencies) {
        // The prefix "mon" with the suffix "MinAmt" asks for "monMinAmt"; the suffixes are the
        // same for each frequency.
        std::string prefix = fields.keyPrefix;
        limits.*fields.amtMultiples = dict::number(dictValues, prefix + "AmtMultiples");
        limits.*fields.minAmt = dict::number(dictValues, prefix + "MinAmt");
        limits.*fields.maxAmt = dict::number(dictValues, prefix + "MaxAmt");
        limits.*fields.minInstallmentNumber = dict::integer(dictValues, prefix + "MinInstallmentNumber");
        limits.*fields.maxInstallmentNumber = dict::integer(dictValues, prefix + "MaxInstallmentNumber");
    }
    // These four describe the scheme as a whole, so they are read once, outside the loop.
    limits.endingType = dict::string(dictValues, "endingType");
    limits.investmentOption = dict::string(dictValues, "investmentOption");
    limits.schemeType = dict::string(dictValues, "schemeType");
    limits.validationType = dict::string(dictValues, "validationType");
    return limits;
}

}
