#include "platform/dispatch/Clock.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace dispatch {

Duration seconds(double value)
{
    // Rounded, not truncated: 0.29 s must be 290 ms to the nanosecond, or sums of
    // decimal advances land just short of a due time.
    return std::chrono::round<Duration>(std::chrono::duration<double>(value));
}

std::optional<Time> timeFromSeconds(double secondsSince1970)
{
    // Whole years, from the first the nanosecond count holds entirely to the last.
    auto since1970 = [](int year) {
        auto day = std::chrono::sys_days(std::chrono::year(year) / std::chrono::January / 1);
        return std::chrono::duration<double>(day.time_since_epoch()).count();
    };
    static double const earliest = since1970(1678);
    static double const end = since1970(2262);
    if (!(secondsSince1970 >= earliest && secondsSince1970 < end))
        return std::nullopt;
    return Time(seconds(secondsSince1970));
}

Clock::Clock() = default;
Clock::~Clock() = default;

static std::string processTimeZone()
{
    if (char const* zone = std::getenv("TZ"); zone && *zone)
        return zone[0] == ':' ? zone + 1 : zone;
    if (std::ifstream file("/etc/timezone"); file) {
        std::string zone;
        if (std::getline(file, zone) && !zone.empty())
            return zone;
    }
    char target[256];
    auto length = readlink("/etc/localtime", target, sizeof target - 1);
    if (length > 0) {
        std::string path(target, static_cast<size_t>(length));
        auto at = path.find("zoneinfo/");
        if (at != std::string::npos)
            return path.substr(at + 9);
    }
    return "UTC";
}

RealClock::RealClock() { setTimeZone(processTimeZone()); }

Time RealClock::now() const { return std::chrono::system_clock::now(); }

ManualClock::ManualClock(Time start, std::string zone)
    : now_(start)
{
    setTimeZone(std::move(zone));
}

}
