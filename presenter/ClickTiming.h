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

/// A person's click as the page tells it: `madeAgo`, seconds between the click and the sending
/// of its action; `aimedRevision`, the revision of the screen the person was answering (the one
/// shown at the first click of a double click, or at the oldest click still unanswered then).
/// A revision, not a time: the page's clock and the presenter's are never compared.
struct ClickTimes {
    double madeAgo = 0;
    long aimedRevision = -1;
};

/// The action's "madeAgo" and "aimedRevision"; nothing when it has neither (a script's action).
/// A time that is not a number from 0 to an hour, or a revision not yet given out (above
/// `revision`), is an error.
std::optional<ClickTimes> clickTimesOf(Dict const& action, long revision, std::string& error);

/// Whether the click, sent at `sent`, was aimed at a screen read before the change began (that
/// reading had seen `changesSeen` changes) and was made before the change was done: a phone
/// ignores touches while a screen changes, so a double tap on a button that opens a screen acts
/// once. A click aimed at the changed screen is never held back, however soon after it came.
bool landedWhileTheScreenChanged(ClickTimes const& times, unsigned long changesSeen, dispatch::Time sent, ui::ScreenChange const& change);

}
