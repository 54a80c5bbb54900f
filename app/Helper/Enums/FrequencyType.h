// FrequencyType.h - how often a systematic plan runs, as the server codes it.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <optional>
#include <string_view>
#include <utility>

namespace plenwick {

enum class FrequencyType {
    daily,
    weekly,
    monthly,
    quarterly,
    halfYearly,
    yearly,
    none,
};

template<>
struct RawValues<FrequencyType> {
    static constexpr std::pair<FrequencyType, std::string_view> table[] = {
        { FrequencyType::daily, "BZ" },
        { FrequencyType::weekly, "OW" },
        { FrequencyType::monthly, "OM" },
        { FrequencyType::quarterly, "Q" },
        { FrequencyType::halfYearly, "H" },
        { FrequencyType::yearly, "Y" },
        { FrequencyType::none, "" },
    };
};

/// The name a review shows for a frequency ("Monthly"); empty for `none`.
constexpr std::string_view frequencyName(FrequencyType frequency)
{
    switch (frequency) {
    case FrequencyType::daily:
        return "Daily";
    case FrequencyType::weekly:
        return "Weekly";
    case FrequencyType::monthly:
        return "Monthly";
    case FrequencyType::quarterly:
        return "Quarterly";
    case FrequencyType::halfYearly:
        return "Half Yearly";
    case FrequencyType::yearly:
        return "Yearly";
    case FrequencyType::none:
        return "";
    }
    return "";
}

/// The name of a frequency code as the server sent it; empty for no code or an unknown one.
constexpr std::string_view frequencyName(std::optional<std::string_view> code)
{
    auto frequency = code ? fromRawValue<FrequencyType>(*code) : std::nullopt;
    return frequency ? frequencyName(*frequency) : "";
}

}
