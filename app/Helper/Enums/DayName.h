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

/// The platform's weekday number of `day` (1 = Sunday … 7 = Saturday), as the server's plan day
/// fields carry it too.
constexpr int weekdayNumber(DayName day)
{
    return day == DayName::sunday ? 1 : static_cast<int>(day) + 2;
}

}
