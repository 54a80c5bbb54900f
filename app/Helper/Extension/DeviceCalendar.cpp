/*
 * Does calendar arithmetic by giving each call a fresh ICU calendar in the device's zone, so calls
 * share no calendar state. ICU works on whole milliseconds, so an instant is split by `toUDate`
 * first, and resulting dates return through `fromUDate`, which refuses those the time type cannot
 * hold. `adding` and `startOfDay` report a failure as no date, whereas `difference` reports it as
 * 0, just as for two equal dates.
 */
#include "app/Helper/Extension/DeviceCalendar.h"

#include "app/Helper/Extension/IcuTime.h"

#include <unicode/gregocal.h>

#include <cassert>
#include <memory>

namespace plenwick {

static UCalendarDateFields field(CalendarUnit unit)
{
    switch (unit) {
    case CalendarUnit::year:
        return UCAL_YEAR;
    case CalendarUnit::month:
        return UCAL_MONTH;
    case CalendarUnit::day:
        return UCAL_DATE;
    case CalendarUnit::hour:
        return UCAL_HOUR_OF_DAY;
    case CalendarUnit::minute:
        return UCAL_MINUTE;
    case CalendarUnit::weekday:
        return UCAL_DAY_OF_WEEK;
    }
    return UCAL_DATE;
}

static std::unique_ptr<icu::GregorianCalendar> calendarAt(UDate date)
{
    UErrorCode status = U_ZERO_ERROR;
    // The calendar adopts the new zone object, so nothing here deletes it.
    auto calendar = std::make_unique<icu::GregorianCalendar>(deviceTimeZone(), icu::Locale("en_US_POSIX"), status);
    calendar->setTime(date, status);
    assert(U_SUCCESS(status) && "a Gregorian calendar is always available");
    return calendar;
}

std::optional<dispatch::Time> DeviceCalendar::adding(CalendarUnit unit, int amount, dispatch::Time date)
{
    assert((unit == CalendarUnit::year || unit == CalendarUnit::month || unit == CalendarUnit::day)
        && "only dates move by calendar units");
    auto [milliseconds, rest] = toUDate(date);
    auto calendar = calendarAt(milliseconds);
    UErrorCode status = U_ZERO_ERROR;
    calendar->add(field(unit), amount, status);
    UDate moved = calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    auto result = fromUDate(moved);
    // Puts back the nanoseconds that ICU cannot count, so a move by 0 days returns exactly the
    // same instant.
    return result ? std::optional(*result + rest) : std::nullopt;
}

int DeviceCalendar::component(CalendarUnit unit, dispatch::Time date)
{
    auto calendar = calendarAt(toUDate(date).milliseconds);
    UErrorCode status = U_ZERO_ERROR;
    int value = calendar->get(field(unit), status);
    // ICU counts months from 0, so January arrives as 0 and leaves as 1. The other fields already
    // have the ranges that `CalendarUnit` states.
    return unit == CalendarUnit::month ? value + 1 : value;
}

int DeviceCalendar::difference(CalendarUnit unit, dispatch::Time from, dispatch::Time to)
{
    auto calendar = calendarAt(toUDate(from).milliseconds);
    UErrorCode status = U_ZERO_ERROR;
    // Counts completed units only: 31 January to 1 March is 1 month. The call also moves the
    // calendar forward by that count, so it must not be reused afterwards as if it still stood at
    // `from`.
    int units = calendar->fieldDifference(toUDate(to).milliseconds, field(unit), status);
    return U_SUCCESS(status) ? units : 0;
}

std::optional<dispatch::Time> DeviceCalendar::startOfDay(dispatch::Time date)
{
    auto calendar = calendarAt(toUDate(date).milliseconds);
    UErrorCode status = U_ZERO_ERROR;
    int year = calendar->get(UCAL_YEAR, status);
    int month = calendar->get(UCAL_MONTH, status);
    int day = calendar->get(UCAL_DATE, status);
    // The date fields are read before this, as it wipes them all. It also drops the time of day,
    // which `set` with three arguments would otherwise leave in place. The month goes back in as
    // it came out, counted from 0.
    calendar->clear();
    calendar->set(year, month, day);
    UDate midnight = calendar->getTime(status);
    return U_SUCCESS(status) ? fromUDate(midnight) : std::nullopt;
}

}
