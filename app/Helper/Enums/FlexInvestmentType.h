// FlexInvestmentType.h - the investment kind of a flex-index plan.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <string_view>
#include <utility>

namespace plenwick {

enum class FlexInvestmentType {
    fixed,
    flexible,
};

template<>
struct RawValues<FlexInvestmentType> {
    // Lookup works both ways through these rows: rawValue(fixed) is "FIXED", while fromRawValue on
    // "Fixed" gives nothing because letter case counts.
    static constexpr std::pair<FlexInvestmentType, std::string_view> table[] = {
        { FlexInvestmentType::fixed, "FIXED" },
        { FlexInvestmentType::flexible, "FLEXIBLE" },
    };
};

}
