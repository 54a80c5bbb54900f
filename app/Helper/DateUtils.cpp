/*
 * Converts dates to and from text through one shared formatter and leaves calendar arithmetic to
 * DeviceCalendar. The formatter is changeable state behind const methods, so the order of calls
 * matters: once the month layout is set, later conversions through this object or its copies use
 * it. The static methods do not touch that formatter.
 */
#include "app/Helper/DateUtils.h"

#include "app/Helper/Extension/DateFormatter.h"
#include "app/Helper/Extension/DeviceCalendar.h"

namespace plenwick {

DateUtils::DateUtils()
    : dateFormatter(std::make_shared<DateFormatter>("dd-MMM-yyyy"))
{
}

std::optional<std::string> DateUtils::convertDateToString(std::optional<dispatch::Time> date) const
{
    return convertDateToString(date, *dateFormatter);
}

std::optional<dispatch::Time> DateUtils::convertStringToDate(std::optional<std::string> const& dateString) const
{
    if (!dateString)
        return std::nullopt;
    return dateFormatter->dateFrom(*dateString);
}

std::optional<std::string> DateUtils::convertDateToCustomFormateString(std::optional<dispatch::Time> date) const
{
    // Allowed in a const method because only the pointer is const here, not the formatter it
    // points to. From here on convertStringToDate reads "MMM-yyyy" as well.
    dateFormatter->setDateFormat("MMM-yyyy");
    return convertDateToString(date);
}

std::optional<std::string> DateUtils::convertDateToString(std::optional<dispatch::Time> date,
    DateFormatter const& formatter)
{
    if (!date)
        return std::nullopt;
    return formatter.stringFrom(*date);
}

std::optional<dispatch::Time> DateUtils::dateByAddingNumberOfDays(int day, dispatch::Time toDate)
{
    return DeviceCalendar::adding(CalendarUnit::day, day, toDate);
}

std::optional<dispatch::Time> DateUtils::dateByAddingNumberOfMonths(int month, dispatch::Time toDate)
{
    return DeviceCalendar::adding(CalendarUnit::month, month, toDate);
}

std::optional<dispatch::Time> DateUtils::dateBySubstarctingYear(int year, dispatch::Time toDate)
{
    // Subtraction is a negated addition: 18 is passed on as -18, and a negative count moves the
    // date forward.
    return DeviceCalendar::adding(CalendarUnit::year, -year, toDate);
}

std::optional<dispatch::Time> DateUtils::dateBySubstarctingNumberOfDays(int day, dispatch::Time toDate)
{
    return DeviceCalendar::adding(CalendarUnit::day, -day, toDate);
}

int DateUtils::returnYear(dispatch::Time fromDate) { return DeviceCalendar::component(CalendarUnit::year, fromDate); }

int DateUtils::numberOfMonths(dispatch::Time fromDate, dispatch::Time toDate)
{
    return DeviceCalendar::difference(CalendarUnit::month, fromDate, toDate);
}

}
