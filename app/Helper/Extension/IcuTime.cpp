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

dispatch::Time fromUDate(UDate milliseconds)
{
    auto whole = std::chrono::milliseconds(static_cast<long long>(std::floor(milliseconds)));
    return dispatch::Time(std::chrono::duration_cast<dispatch::Time::duration>(whole));
}

icu::TimeZone* deviceTimeZone()
{
    auto const& name = dispatch::MainQueue::main().clock().timeZone();
    return icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name));
}

}
