// IcuTime.h - instants and time zones as the calendar library counts them.
// Included only by the .cpp files that talk to ICU.
#pragma once

#include "platform/dispatch/Clock.h"

#include <unicode/timezone.h>
#include <unicode/utypes.h>

#include <optional>

namespace plenwick {

/// An instant split into whole milliseconds (ICU's unit) and the nanoseconds below them,
/// so that arithmetic on the milliseconds gives back the exact instant.
struct IcuInstant {
    UDate milliseconds;
    dispatch::Duration rest;
};

IcuInstant toUDate(dispatch::Time time);
/// Nothing for an instant the time type cannot hold (nanoseconds since 1970 reach only from
/// September 1677 to April 2262), and for NaN or infinity, so that no date wraps around.
std::optional<dispatch::Time> fromUDate(UDate milliseconds);

/// A new time zone object for the device's zone, as the main queue's clock names it;
/// an unknown name behaves as GMT.
icu::TimeZone* deviceTimeZone();

}
