// LocalDateTime.h - seconds since 1970 and the local date-times the presenter's page reads.
#pragma once

#include <string>

namespace presenter {

/// Seconds since 1970 to "YYYY-MM-DDTHH:MM:SS" in `timeZone` (proleptic Gregorian), and back.
std::string localDateTime(double secondsSince1970, std::string const& timeZone);
/// "YYYY-MM-DD[THH:MM[:SS]]" in `timeZone` to seconds since 1970; `valid` says whether it read.
double secondsFromLocalDateTime(std::string const& text, std::string const& timeZone, bool* valid = nullptr);
/// The zone of the main queue's clock: the device's.
std::string timeZoneOfClock();

}
