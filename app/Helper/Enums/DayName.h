// DayName.h - the weekday of a weekly plan.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <string_view>
#include <utility>

namespace plenwick {

enum class DayName {
    monday,
    tuesday,
    wednesday,
    thursday,
    friday,
    saturday,
    sunday,
};

template<>
struct RawValues<DayName> {
    static constexpr std::pair<DayName, std::string_view> table[] = {
        { DayName::monday, "Monday" },
        { DayName::tuesday, "Tuesday" },
        { DayName::wednesday, "Wednesday" },
        { DayName::thursday, "Thursday" },
        { DayName::friday, "Friday" },
        { DayName::saturday, "Saturday" },
        { DayName::sunday, "Sunday" },
    };
};

}
