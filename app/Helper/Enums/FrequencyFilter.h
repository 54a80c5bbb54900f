// FrequencyFilter.h - the period of the dashboard's contributor-change filter.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <string_view>
#include <utility>

namespace plenwick {

enum class FrequencyFilter {
    month1,
    month3,
    month6,
    year1,
    year3,
    year5,
};

template<>
struct RawValues<FrequencyFilter> {
    // The first two rows count days, the others months or years, so month3 means 90 days and not
    // three calendar months. Lookups compare the whole text, including the singular YEAR after
    // THREE and FIVE.
    static constexpr std::pair<FrequencyFilter, std::string_view> table[] = {
        { FrequencyFilter::month1, "LAST_30_DAYS" },
        { FrequencyFilter::month3, "LAST_90_DAYS" },
        { FrequencyFilter::month6, "LAST_SIX_MONTHS" },
        { FrequencyFilter::year1, "LAST_ONE_YEAR" },
        { FrequencyFilter::year3, "LAST_THREE_YEAR" },
        { FrequencyFilter::year5, "LAST_FIVE_YEAR" },
    };
};

}
