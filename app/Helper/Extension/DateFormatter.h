// DateFormatter.h - writes and reads dates in a fixed pattern.
#pragma once

#include "platform/dispatch/Clock.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plenwick {

/// Stands in for the platform's date formatter, with the settings the app needs everywhere:
/// fixed English month names ("en_US_POSIX") and the Gregorian calendar whatever the
/// device's language, in the device's time zone (the main queue clock's, read at each use).
/// Reading is strict: the whole text must match the pattern and name a real date.
class DateFormatter {
public:
    /// A pattern in the platform's syntax, such as "dd-MMM-yyyy" or "MMM-yyyy".
    explicit DateFormatter(std::string dateFormat);
    DateFormatter(DateFormatter const&);
    DateFormatter& operator=(DateFormatter const&);
    ~DateFormatter();

    std::string const& dateFormat() const { return dateFormat_; }
    void setDateFormat(std::string dateFormat);

    std::string stringFrom(dispatch::Time date) const;
    /// The instant the text names; fields the pattern lacks are at their start (a day
    /// pattern gives that day's local midnight). Nothing when the text does not match, and
    /// for a year before 1678 or after 2261, which the time type cannot hold.
    std::optional<dispatch::Time> dateFrom(std::string_view text) const;

private:
    struct Cache;
    Cache& cache() const;

    std::string dateFormat_;
    mutable std::unique_ptr<Cache> cache_; // the ICU formatter, rebuilt when pattern or zone change
};

}
