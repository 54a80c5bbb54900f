/*
 * Converts between seconds since 1970 and local date-time text, with ICU giving the zone's offset
 * and integer arithmetic the calendar. Both directions count years from 1 March, which puts the
 * leap day last, and group them in eras of 400 years, or 146097 days.
 */
#include "presenter/LocalDateTime.h"

#include "platform/dispatch/MainQueue.h"

#include <unicode/timezone.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace presenter {

std::string timeZoneOfClock() { return dispatch::MainQueue::main().clock().timeZone(); }

static std::unique_ptr<icu::TimeZone> zoneNamed(std::string const& name)
{
    // The caller owns the zone ICU creates; an unknown name yields ICU's GMT-like unknown zone,
    // not null.
    return std::unique_ptr<icu::TimeZone>(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name.empty() ? "UTC" : name)));
}

std::string localDateTime(double secondsSince1970, std::string const& timeZone)
{
    auto zone = zoneNamed(timeZone);
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone->getOffset(secondsSince1970 * 1000, /*local=*/false, raw, dst, status);
    // Rounds down, so half a second before 1970 in UTC is 23:59:59 on 31 December 1969. If the
    // lookup fails, the offset counts as 0.
    auto local = static_cast<long long>(std::floor(secondsSince1970 + (U_SUCCESS(status) ? (raw + dst) / 1000.0 : 0)));
    // Civil date from days since 1970 (proleptic Gregorian).
    long long days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    long long secondsOfDay = local - days * 86400;
    // Moves day 0 to 1 March of year 0. For 1 January 1970, 719468 gives era 4, day of era 135080,
    // year of era 369 and day of year 306; month index 10 then means January, which adds one to
    // the year.
    days += 719468;
    long long era = (days >= 0 ? days : days - 146096) / 146097;
    long long dayOfEra = days - era * 146097;
    long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    long long monthIndex = (5 * dayOfYear + 2) / 153;
    long long day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    long long month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[96];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld", year, month, day, secondsOfDay / 3600,
        secondsOfDay / 60 % 60, secondsOfDay % 60);
    return text;
}

double secondsFromLocalDateTime(std::string const& text, std::string const& timeZone, bool* valid)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int fields = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    // Three fields are enough: a bare date reads as midnight, because the unread time fields stay
    // 0.
    bool ok = fields >= 3 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 && hour < 24
        && minute >= 0 && minute < 60 && second >= 0 && second < 61;
    if (valid)
        *valid = ok;
    // 0 is also a real time, the start of 1970, so only `valid` tells a failure apart.
    if (!ok)
        return 0;
    // Days since 1970 of the civil date.
    long long y = month <= 2 ? year - 1 : year;
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yearOfEra = y - era * 400;
    long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    long long days = era * 146097 + dayOfEra - 719468;
    double local = static_cast<double>(days * 86400 + hour * 3600 + minute * 60 + second);
    auto zone = zoneNamed(timeZone);
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The offset is looked up by wall time, as UTC is not known yet: at two hours ahead, 12:00
    // loses 7200 seconds and becomes 10:00 UTC.
    zone->getOffset(local * 1000, /*local=*/true, raw, dst, status);
    return local - (U_SUCCESS(status) ? (raw + dst) / 1000.0 : 0);
}

}
