// SWPTransferOptionModel.h - how and when an SWP withdraws.
#pragma once

#include <optional>
#include <string>

namespace plenwick {

struct SWPTransferOptionModel {
    std::optional<double> amount;
    std::optional<std::string> startDate;
    std::optional<std::string> endDate;
    /// A frequency code.
    std::optional<std::string> frequency;
    /// "F" fixed amount, "V" capital appreciation.
    std::optional<std::string> swpType;

    bool operator==(SWPTransferOptionModel const&) const = default;
};

}
