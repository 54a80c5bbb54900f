#include "presenter/ClickTiming.h"

#include "platform/json/Dict.h"
#include "platform/ui/Window.h"

namespace presenter {

namespace {

// An hour: older clicks are no person's waiting in a queue, and the clock's arithmetic stays
// far from overflowing.
constexpr double longestClickAge = 3600;

}

std::optional<ClickTimes> clickTimesOf(Dict const& action, std::string& error)
{
    auto const* made = dict::member(action, "madeAgo");
    auto const* aimed = dict::member(action, "aimedAgo");
    if (!made && !aimed)
        return std::nullopt;
    auto madeAgo = dict::number(action, "madeAgo");
    auto aimedAgo = aimed ? dict::number(action, "aimedAgo") : madeAgo;
    auto inRange = [](std::optional<double> age) { return age && *age >= 0 && *age <= longestClickAge; };
    if (!inRange(madeAgo) || !inRange(aimedAgo) || *aimedAgo < *madeAgo) {
        error = "\"madeAgo\" and \"aimedAgo\" are seconds from 0 to 3600, the aim no later than the click";
        return std::nullopt;
    }
    return ClickTimes { *madeAgo, *aimedAgo };
}

bool landedWhileTheScreenChanged(ClickTimes const& times, dispatch::Time sent, ui::ScreenChange const& change)
{
    auto made = sent - dispatch::seconds(times.madeAgo);
    auto aimed = sent - dispatch::seconds(times.aimedAgo);
    return aimed < change.start && made < change.end;
}

}
