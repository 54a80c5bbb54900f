// DeviceCalendar.h - calendar dates in the device's time zone.
#pragma once

#include "platform/dispatch/Clock.h"

#include <optional>

namespace plenwick {

/// The calendar fields the app reads and moves.
enum class CalendarUnit {
    year,
    month, ///< 1 to 12
    day, ///< day of the month
    hour, ///< 0 to 23
    minute,
    weekday, ///< 1 = Sunday ... 7 = Saturday
};

/// Gregorian calendar arithmetic in the device's time zone (the main queue clock's), so that
/// a date read from text as a local midnight stays on its own calendar day. A result the time
/// type cannot hold (before September 1677 or after April 2262) is no date.
class DeviceCalendar {
public:
    /// The date moved by `amount` units (negative moves back). The wall-clock time is kept;
    /// a day of the month that the target month lacks becomes its last day (31 Jan + 1 month
    /// is 28 or 29 Feb; 29 Feb - 1 year is 28 Feb). Only year, month and day move a date.
    static std::optional<dispatch::Time> adding(CalendarUnit unit, int amount, dispatch::Time date);
    /// One field of the date.
    static int component(CalendarUnit unit, dispatch::Time date);
    /// The whole units from `from` to `to` (negative when `to` is earlier).
    static int difference(CalendarUnit unit, dispatch::Time from, dispatch::Time to);
    /// Midnight at the start of the date's day.
    static std::optional<dispatch::Time> startOfDay(dispatch::Time date);
};

}
