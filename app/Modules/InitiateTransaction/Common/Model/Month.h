// Month.h - a month as the month/year picker shows it and writes it into dates.
#pragma once

#include <string>
#include <vector>

namespace plenwick {

struct Month {
    /// Shown: "January".
    std::string monthTitle;
    /// Written into "dd-MMM-yyyy" dates: "Jan".
    std::string month;

    /// The twelve months in calendar order.
    static std::vector<Month> const& calendarMonths()
    {
        static std::vector<Month> const months {
            { "January", "Jan" }, { "February", "Feb" }, { "March", "Mar" }, { "April", "Apr" },
            { "May", "May" }, { "June", "Jun" }, { "July", "Jul" }, { "August", "Aug" },
            { "September", "Sep" }, { "October", "Oct" }, { "November", "Nov" }, { "December", "Dec" },
        };
        return months;
    }
};

}
