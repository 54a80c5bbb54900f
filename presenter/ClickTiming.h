// ClickTiming.h - a person's click that a phone would have ignored: the screen under it was changing.
#pragma once

#include "platform/dispatch/Clock.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace ui {
struct ScreenChange;
}

namespace presenter {

/// When a person made a click, as the page tells it, in seconds before it sent the action:
/// `madeAgo`, the click itself; `aimedAgo`, the last moment the person had seen the screen's
/// answer to everything they had clicked (the first click of a double click, or the oldest click
/// still unanswered then), so never less than `madeAgo`.
struct ClickTimes {
    double madeAgo = 0;
    double aimedAgo = 0;
};

/// The action's "madeAgo" and "aimedAgo"; nothing when it has none (a script's action). Times
/// that are not numbers from 0 to an hour, or an aim after the click, are an error.
std::optional<ClickTimes> clickTimesOf(Dict const& action, std::string& error);

/// Whether the click, sent at `sent`, was aimed at a screen that then began to change, and was
/// made before the change was done: a phone ignores touches while a screen changes, so a
/// double tap on a button that opens a screen acts once. A click aimed at the changed screen
/// is never held back, however soon after it came.
bool landedWhileTheScreenChanged(ClickTimes const& times, dispatch::Time sent, ui::ScreenChange const& change);

}
