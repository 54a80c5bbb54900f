// Clock.h - where "now" comes from: the real clock in the app, a manual one in tests.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace dispatch {

using Time = std::chrono::system_clock::time_point;
using Duration = std::chrono::nanoseconds;

/// Seconds as the toolkit counts them, to a duration.
Duration seconds(double value);

/// Seconds since 1970 to an instant. Nothing for NaN, infinity or a date the time type cannot
/// hold (before 1678 or after 2261), so that a far date never wraps round to another.
std::optional<Time> timeFromSeconds(double secondsSince1970);

/// The source of the current instant and of the device's time zone.
class Clock {
public:
    virtual ~Clock();
    virtual Time now() const = 0;
    /// Whether time moves by itself (a blocking run loop may wait for it).
    virtual bool isReal() const = 0;

    /// The device's time zone as an IANA name ("Asia/Kolkata"); date logic reads dates in it.
    std::string const& timeZone() const { return timeZone_; }
    void setTimeZone(std::string zone) { timeZone_ = std::move(zone); }

protected:
    Clock();

private:
    std::string timeZone_;
};

/// The wall clock; the time zone is the process's (TZ, or /etc/localtime).
class RealClock final : public Clock {
public:
    RealClock();
    Time now() const override;
    bool isReal() const override { return true; }
};

/// A clock that stands still until the main queue advances it.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Time start, std::string zone = "UTC");
    Time now() const override { return now_; }
    bool isReal() const override { return false; }
    void set(Time time) { now_ = time; }

private:
    Time now_;
};

}
