// STPTransferOptionModel.h - how and when an STP transfers.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// The JSON keys are the field names; a key of another type leaves its field empty.
struct STPTransferOptionModel {
    std::optional<double> amount;
    std::optional<std::string> startDate;
    std::optional<std::string> endDate;
    /// A frequency code ("BZ", "OW", "OM"…).
    std::optional<std::string> frequency;
    /// Weekly: the weekday's number ("1" Sunday … "7" Saturday); else the day of the month.
    std::optional<std::string> stpDay;
    /// "F" fixed amount, "V" capital appreciation, "T" flex STP.
    std::optional<std::string> stpType;
    /// Daily plans only.
    std::optional<long long> noOfInstallments;

    /// Always a model.
    static STPTransferOptionModel fromDict(Dict const& dictValues);

    bool operator==(STPTransferOptionModel const&) const = default;
};

}
