/*
 * Tests the current weekday and hour against the weekend and the 15:00 cut-off.
 */
#include "app/Helper/NavApplicableDay.h"

#include "app/Helper/Extension/DeviceCalendar.h"

#include "platform/dispatch/MainQueue.h"

namespace plenwick {

bool NavApplicableDay::isShowNAVApplicabelDayPopUp() const
{
    constexpr int sunday = 1;
    constexpr int saturday = 7;
    constexpr int cutOffHour = 15;
    // Read once, so weekday and hour describe the same instant even around midnight.
    auto now = dispatch::MainQueue::main().now();
    int weekday = DeviceCalendar::component(CalendarUnit::weekday, now);
    return weekday == sunday || weekday == saturday || DeviceCalendar::component(CalendarUnit::hour, now) >= cutOffHour;
}

}
