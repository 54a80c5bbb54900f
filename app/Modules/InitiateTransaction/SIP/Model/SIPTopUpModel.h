// SIPTopUpModel.h - the optional step-up of a SIP's instalment.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

struct SIPTopUpModel {
    /// Added to the instalment at each step.
    std::optional<double> amount;
    /// "H" half-yearly or "Y" yearly.
    std::optional<std::string> frequency;
    /// The instalment at which top-ups stop.
    std::optional<double> capAmount;
    /// Added at each step, in per cent (yearly steps only).
    std::optional<float> percentage;
    /// The date after which top-ups stop, "dd-MMM-yyyy" (a full date despite the name).
    std::optional<std::string> capMonthYear;

    /// Each key named as its field, counted only when it holds the field's JSON type.
    static SIPTopUpModel fromDict(Dict const& dictValues);

    bool operator==(SIPTopUpModel const&) const = default;
};

}
