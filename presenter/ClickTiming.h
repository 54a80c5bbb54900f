// ClickTiming.h - a person's click that a phone would have ignored: the screen under it was changing.
#pragma once

#include "platform/dispatch/Clock.h"
#include "platform/json/DictFwd.h"
#include "presenter/DrawnControls.h"

#include <optional>
#include <string>

namespace ui {
struct ScreenChange;
}

namespace presenter {

/// A person's click as the page tells it: `madeAgo`, seconds between the click and the sending
/// of its action; `aimedRevision`, the revision of the screen the person was answering (the one
/// shown at the first click of a double click, or at the oldest click still unanswered then).
/// A revision, not a time: the page's clock and the presenter's are never compared. `at`, where
/// on the screen it was pressed; a key has no such point.
struct ClickTimes {
    double madeAgo = 0;
    long aimedRevision = -1;
    std::optional<ScreenPoint> at;
};

/// The action's "madeAgo", "aimedRevision" and "at"; nothing when it has neither time nor
/// revision (a script's action). A time that is not a number from 0 to an hour, a revision not
/// yet given out (above `revision`), or a point that is not two numbers, is an error.
std::optional<ClickTimes> clickTimesOf(Dict const& action, long revision, std::string& error);

/// Whether the click, sent at `sent`, was aimed at a screen read before the change began (that
/// reading had seen `changesSeen` changes) and was made before the change was done: a phone
/// ignores touches while a screen changes, so a double tap on a button that opens a screen acts
/// once. A click aimed at the changed screen is never held back, however soon after it came.
bool landedWhileTheScreenChanged(ClickTimes const& times, unsigned long changesSeen, dispatch::Time sent, ui::ScreenChange const& change);

/// Whether the press, sent at `sent`, reached another control than the drawing it was aimed at
/// put under its point: a wheel or sheet risen over it, a list reloaded, a band replaced by rows,
/// any change inside one screen. Judged only for a press made before the change window after
/// that drawing closed: `replacedAt` is when the next drawing was read (nothing while the aimed
/// one is still the one drawn: a press aimed at what is drawn now is never held back). `aimed`
/// is that screen as sent, nullptr when no longer kept: then the press is refused, as any press
/// within the window may have been. A key, which has no point, goes to the field edited: it is
/// refused where the field the aimed screen edited is no longer drawn (taken where that screen is
/// no longer kept, so that no typing is lost on a guess).
bool landedOnAnotherControl(ClickTimes const& times, dispatch::Time sent, std::optional<dispatch::Time> replacedAt,
    Dict const* aimed, Dict const& now);

/// The view a press taken on a row acts on: where the drawing it was aimed at and the current one
/// put the same row under its point, that row's cell (or the control in it) as drawn now, since a
/// reloaded list hands its rows to other cells and the pressed cell may show another row. Nothing
/// elsewhere: the press acts on the view it names.
std::optional<std::string> rowNowUnder(ClickTimes const& times, Dict const& aimed, Dict const& now);

}
