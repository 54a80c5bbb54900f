// Seconds since 1970 read as an instant: only dates the time type holds, nothing wraps.
#include "platform/dispatch/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Midnight UTC at the start of the day. The days go straight to a double count of seconds, so even
// the years 1 and 9999, which the tested type cannot hold, can be written here.
double secondsAt(int year, unsigned month, unsigned day)
{
    auto date = std::chrono::sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day));
    return std::chrono::duration<double>(date.time_since_epoch()).count();
}

// A signed 64-bit count of nanoseconds reaches about 292 years either side of 1970. The limits
// tested are whole years, 1678 through 2261, with the day just inside and the day just outside at
// both ends.
TEST(ClockTest, secondsBecomeAnInstantOnlyWithinTheYearsTheTimeTypeHolds)
{
    struct Case {
        char const* why;
        double seconds;
        bool holds;
    };
    Case const cases[] = {
        { "1970", 0, true },
        { "a birth date", secondsAt(1990, 1, 1), true },
        { "the first day held", secondsAt(1678, 1, 1), true },
        { "the last day held", secondsAt(2261, 12, 31), true },
        { "a year still being typed", secondsAt(1, 1, 1), false },
        { "a day before the first", secondsAt(1677, 12, 31), false },
        { "the open end date", secondsAt(9999, 12, 31), false },
        { "the day after the last", secondsAt(2262, 1, 1), false },
        { "not a number", std::nan(""), false },
        { "infinity", std::numeric_limits<double>::infinity(), false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto time = dispatch::timeFromSeconds(c.seconds);
        ASSERT_EQ(time.has_value(), c.holds);
        if (time) {
            // Exact equality is fair, as each held case is a whole number of days and comes back
            // without rounding.
            EXPECT_EQ(std::chrono::duration<double>(time->time_since_epoch()).count(), c.seconds);
        }
    }
}

}
