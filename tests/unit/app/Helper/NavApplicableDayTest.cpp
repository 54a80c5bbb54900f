#include "app/Helper/NavApplicableDay.h"

#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using test::ManualClockScope;
using namespace std::chrono_literals;

TEST(NavApplicableDay, appliesOnWeekendsAndFromThreeInTheAfternoonDeviceTime)
{
    struct Case {
        char const* why;
        unsigned day; // December 2026: the 2nd is a Wednesday
        int hour;
        int minute;
        int second;
        bool applies;
    };
    Case const cases[] = {
        { "Wednesday morning", 2, 9, 0, 0, false },
        { "a second before the cut-off", 2, 14, 59, 59, false },
        { "at the cut-off", 2, 15, 0, 0, true },
        { "late evening", 2, 23, 59, 59, true },
        { "midnight starts a new day", 3, 0, 0, 0, false },
        { "Saturday midnight", 5, 0, 0, 0, true },
        { "Saturday morning", 5, 10, 0, 0, true },
        { "Sunday morning", 6, 8, 0, 0, true },
        { "Monday morning", 7, 8, 0, 0, false },
    };
    for (auto [zone, offset] : { std::pair { "Asia/Kolkata", 5h + 30min }, std::pair { "UTC", 0h + 0min } }) {
        for (auto const& c : cases) {
            SCOPED_TRACE(std::string(zone) + ": " + c.why);
            ManualClockScope clock(ManualClockScope::utc(2026, 12, c.day, c.hour, c.minute, c.second) - offset, zone);
            EXPECT_EQ(plenwick::NavApplicableDay().isShowNAVApplicabelDayPopUp(), c.applies);
        }
    }
}

}
