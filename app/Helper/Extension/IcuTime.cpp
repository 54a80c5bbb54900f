#include "app/Helper/Extension/IcuTime.h"

#include "platform/dispatch/MainQueue.h"

#include <chrono>
#include <cmath>

namespace plenwick {

IcuInstant toUDate(dispatch::Time time)
{
    auto whole = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch());
    return { static_cast<UDate>(whole.count()), time.time_since_epoch() - whole };
}

std::optional<dispatch::Time> fromUDate(UDate milliseconds)
{
    // One millisecond short of the limit on each side, so that the nanoseconds below the
    // millisecond (IcuInstant::rest) still fit when added back.
    constexpr auto limit = static_cast<double>(
        std::chrono::floor<std::chrono::milliseconds>(dispatch::Time::duration::max()).count() - 1);
    double whole = std::floor(milliseconds);
    if (!(whole >= -limit && whole <= limit))
        return std::nullopt;
    auto since1970 = std::chrono::milliseconds(static_cast<long long>(whole));
    return dispatch::Time(std::chrono::duration_cast<dispatch::Time::duration>(since1970));
}

icu::TimeZone* deviceTimeZone()
{
    auto const& name = dispatch::MainQueue::main().clock().timeZone();
    return icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name));
}

}
