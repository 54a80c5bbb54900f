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
