// ManualClockScope.h - a test's own time: installs a manual clock on the main queue.
#pragma once

#include "platform/dispatch/Clock.h"

#include <memory>
#include <string>

namespace dispatch {
class MainQueue;
}

namespace test {

/// Installs a manual clock (and a time zone) on the main queue, drops pending work,
/// and restores the previous clock on destruction. Time moves only through `advance`.
class ManualClockScope {
public:
    /// `firstInstant()` unless told otherwise.
    explicit ManualClockScope(std::string zone = "UTC");
    ManualClockScope(dispatch::Time start, std::string zone);
    ~ManualClockScope();
    ManualClockScope(ManualClockScope const&) = delete;
    ManualClockScope& operator=(ManualClockScope const&) = delete;

    void advance(double seconds);
    /// Runs what is due now without moving time.
    void runUntilIdle();
    dispatch::Time now() const;
    void setTimeZone(std::string zone);

    /// Where the clock starts unless told otherwise: 2026-12-01 10:00:00 UTC.
    static dispatch::Time firstInstant();
    /// An instant from a UTC calendar date and time.
    static dispatch::Time utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0);

private:
    std::unique_ptr<dispatch::Clock> previous_;
};

}
