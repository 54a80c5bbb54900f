// FrequencyType.h - how often a systematic plan runs, as the server codes it.
#pragma once

#include "app/Helper/Enums/RawValue.h"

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

}
