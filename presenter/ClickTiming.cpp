#include "presenter/ClickTiming.h"

#include "platform/json/Dict.h"
#include "platform/ui/Window.h"

#include <algorithm>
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
    std::optional<ScreenPoint> at;
    if (auto const* point = dict::member(action, "at")) {
        bool isPoint = point->is_array() && point->size() == 2 && (*point)[0].is_number() && (*point)[1].is_number()
            && std::isfinite((*point)[0].get<double>()) && std::isfinite((*point)[1].get<double>());
        if (!isPoint) {
            error = "\"at\" is the point pressed, [x, y] in screen points";
            return std::nullopt;
        }
        at = ScreenPoint { (*point)[0].get<double>(), (*point)[1].get<double>() };
    }
    auto madeAgo = dict::number(action, "madeAgo");
    auto aimed = dict::number(action, "aimedRevision");
    bool madeInRange = madeAgo && *madeAgo >= 0 && *madeAgo <= longestClickAge;
    // The page names -1 before it has drawn a screen.
    bool aimedInRange = aimed && *aimed == std::floor(*aimed) && *aimed >= -1 && *aimed <= static_cast<double>(revision);
    if (!madeInRange || !aimedInRange) {
        error = "\"madeAgo\" is seconds from 0 to 3600 and \"aimedRevision\" a revision given out";
        return std::nullopt;
    }
    return ClickTimes { *madeAgo, static_cast<long>(*aimed), at };
}

namespace {

bool drawsView(Dict const& view, std::string const& id)
{
    if (dict::string(view, "id") == id)
        return true;
    auto const* children = dict::member(view, "children");
    return children && children->is_array() && std::ranges::any_of(*children, [&](Dict const& child) { return drawsView(child, id); });
}

// What lies under a key is the field being edited: a key aimed at a drawing whose field the
// next drawing no longer shows (the screen the last digit of a PIN closed) has nothing to type
// into. A field that hands the editing on to the next one (a PIN box) is still drawn.
bool keyLostItsField(Dict const& aimed, Dict const& now)
{
    auto field = dict::string(aimed, "firstResponder");
    if (!field || dict::string(now, "firstResponder") == field)
        return false;
    auto const* layers = dict::member(now, "layers");
    bool drawn = layers && layers->is_array() && std::ranges::any_of(*layers, [&](Dict const& layer) {
        auto const* view = dict::member(layer, "view");
        return view && drawsView(*view, *field);
    });
    return !drawn;
}

}

bool landedWhileTheScreenChanged(ClickTimes const& times, unsigned long changesSeen, dispatch::Time sent, ui::ScreenChange const& change)
{
    auto made = sent - dispatch::seconds(times.madeAgo);
    return changesSeen < change.serial && made < change.end;
}

bool landedOnAnotherControl(ClickTimes const& times, dispatch::Time sent, std::optional<dispatch::Time> replacedAt,
    Dict const* aimed, Dict const& now)
{
    if (!replacedAt)
        return false;
    // As long as a screen takes to come: a double click's second press comes within it.
    auto windowEnd = *replacedAt + dispatch::seconds(ui::Window::screenChangeDuration);
    if (sent - dispatch::seconds(times.madeAgo) >= windowEnd)
        return false;
    if (!times.at)
        return aimed && keyLostItsField(*aimed, now);
    // Read only now, for the few clicks that come this soon: a drawing costs nothing until then.
    return !aimed || DrawnControls(*aimed).controlAt(*times.at).name != DrawnControls(now).controlAt(*times.at).name;
}

std::optional<std::string> rowNowUnder(ClickTimes const& times, Dict const& aimed, Dict const& now)
{
    if (!times.at)
        return std::nullopt;
    auto then = DrawnControls(aimed).controlAt(*times.at);
    auto there = DrawnControls(now).controlAt(*times.at);
    if (!then.inRow || then.name != there.name)
        return std::nullopt;
    return there.view;
}

}
