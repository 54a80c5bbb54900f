// DateUtils.h - the app's date texts and its calendar-date arithmetic.
#pragma once

#include "platform/dispatch/Clock.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class DateFormatter;

/// Dates as they cross the server boundary ("dd-MMM-yyyy", English months, Gregorian) and
/// the arithmetic on them. Everything works on calendar dates in the device's time zone, the
/// zone the texts are read in, so adding a month to the 1 March read from text gives 1 April
/// in any zone. Copies share one formatter, as the switch to "MMM-yyyy" shows.
struct DateUtils {
    DateUtils();

    /// Nothing for no date.
    std::optional<std::string> convertDateToString(std::optional<dispatch::Time> date) const;
    /// The local midnight of the day the text names; nothing for no text or text in
    /// another layout.
    std::optional<dispatch::Time> convertStringToDate(std::optional<std::string> const& dateString) const;
    /// Switches this formatter (and its copies') to "MMM-yyyy" for good, also for no date,
    /// then writes the date.
    std::optional<std::string> convertDateToCustomFormateString(std::optional<dispatch::Time> date) const;
    /// The date written by a caller's formatter; nothing for no date.
    static std::optional<std::string> convertDateToString(std::optional<dispatch::Time> date,
        DateFormatter const& formatter);

    /// Moved by whole days, the time of day kept. Each move gives nothing when the result is
    /// a date the time type cannot hold.
    static std::optional<dispatch::Time> dateByAddingNumberOfDays(int day, dispatch::Time toDate);
    /// Moved by whole months; a day the target month lacks becomes its last day.
    static std::optional<dispatch::Time> dateByAddingNumberOfMonths(int month, dispatch::Time toDate);
    /// Moved back by whole years (29 Feb becomes 28 Feb).
    static std::optional<dispatch::Time> dateBySubstarctingYear(int year, dispatch::Time toDate);
    static std::optional<dispatch::Time> dateBySubstarctingNumberOfDays(int day, dispatch::Time toDate);
    static int returnYear(dispatch::Time fromDate);
    /// Whole months from one date to another on the same calendar (the SIP duration rules).
    static int numberOfMonths(dispatch::Time fromDate, dispatch::Time toDate);

    std::shared_ptr<DateFormatter> dateFormatter;
};

}
