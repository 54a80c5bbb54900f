// NumberOfContributors.h - how many contributors the dashboard's filter shows.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <utility>

namespace plenwick {

enum class NumberOfContributors {
    topThree,
    topFive,
};

template<>
struct RawValues<NumberOfContributors> {
    // The raw values are integers, so RawValueType is int here: fromRawValue(5) gives topFive and
    // 4 gives nothing, whereas casting topFive to int gives 1.
    static constexpr std::pair<NumberOfContributors, int> table[] = {
        { NumberOfContributors::topThree, 3 },
        { NumberOfContributors::topFive, 5 },
    };
};

}
