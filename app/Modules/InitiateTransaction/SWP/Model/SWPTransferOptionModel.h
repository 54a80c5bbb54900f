// SWPTransferOptionModel.h - how and when an SWP withdraws.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Read from a saved record: the end date under "toDate", the others under their names; a key
/// of another type leaves its field empty.
struct SWPTransferOptionModel {
    std::optional<double> amount;
    std::optional<std::string> endDate;
    std::optional<std::string> startDate;
    /// A frequency code ("OM", "Q", "H", "Y").
    std::optional<std::string> frequency;
    /// The start date's day of the month, without a leading zero.
    std::optional<std::string> swpDay;
    /// "F" fixed amount, "V" capital appreciation.
    std::optional<std::string> swpType;

    /// Always a model.
    static SWPTransferOptionModel fromDict(Dict const& dictValues);

    bool operator==(SWPTransferOptionModel const&) const = default;
};

}
