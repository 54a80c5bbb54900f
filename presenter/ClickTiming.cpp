#include "presenter/ClickTiming.h"

#include "platform/json/Dict.h"
#include "platform/ui/Window.h"

#include <cmath>

namespace presenter {

namespace {

// An hour: older clicks are no person's waiting in a queue, and the clock's arithmetic stays
// far from overflowing.
constexpr double longestClickAge = 3600;

}

std::optional<ClickTimes> clickTimesOf(Dict const& action, long revision, std::string& error)
{
    if (!dict::member(action, "madeAgo") && !dict::member(action, "aimedRevision"))
        return std::nullopt;
    auto madeAgo = dict::number(action, "madeAgo");
    auto aimed = dict::number(action, "aimedRevision");
    bool madeInRange = madeAgo && *madeAgo >= 0 && *madeAgo <= longestClickAge;
    // The page names -1 before it has drawn a screen.
    bool aimedInRange = aimed && *aimed == std::floor(*aimed) && *aimed >= -1 && *aimed <= static_cast<double>(revision);
    if (!madeInRange || !aimedInRange) {
        error = "\"madeAgo\" is seconds from 0 to 3600 and \"aimedRevision\" a revision given out";
        return std::nullopt;
    }
    return ClickTimes { *madeAgo, static_cast<long>(*aimed) };
}

bool landedWhileTheScreenChanged(ClickTimes const& times, unsigned long changesSeen, dispatch::Time sent, ui::ScreenChange const& change)
{
    auto made = sent - dispatch::seconds(times.madeAgo);
    return changesSeen < change.serial && made < change.end;
}

}
