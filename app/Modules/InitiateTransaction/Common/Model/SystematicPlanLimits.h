// SystematicPlanLimits.h - what the STP and SWP limits of a scheme share: the monthly and
// quarterly limits and the scheme's kind.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field from the key of its name, kept only when the JSON type fits (a whole-number
/// field takes only a whole number); no field has a default here, the rules decide.
struct SystematicPlanLimits {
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
    std::optional<std::string> validationType;

    bool operator==(SystematicPlanLimits const&) const = default;

protected:
    /// Fills the fields above from `dictValues`.
    void readPlanLimits(Dict const& dictValues);
};

}
