// FormRows.h - the one rule of a form's rows: a field's warning pushes what follows it.
#pragma once

#include "platform/ui/Forward.h"

#include <functional>

namespace plenwick {

class CustomTextField;

/// The rows of every form follow one rule: a field's warning lies under the field, and when it
/// needs more room than the rows leave there (its label 5 points under the field, 30 high or as
/// high as its text, then a gap, then the caption that floats 12 points over a field below), what
/// lies below the field moves down by as much, and moves back when the warning clears.
///
/// The rows are the views inside the field's container, as the scene (or the screen since) placed
/// them; a view moved by anyone else since the rule last moved it is taken where it now is. The
/// room a container's rows take beyond its foot pushes what follows the container in turn, up to
/// the form's scroll view, whose content grows to hold it, or the screen's root view or a cell,
/// whose rows move but which keep their size; a bar at the foot of a page that does not scroll
/// (a screen's root or a cell) stays at the foot, while a row at the foot of any other container
/// moves with the rows above it. Stack views keep their own arrangement: only what follows them moves.
/// A hidden row, and a warning that is blank, take no room: a hidden field or line of text gives
/// up its band (from its top to the next row's; from the foot of the rows that show across it,
/// such as a value an editor opens in place of, with the gap it left under itself), and the
/// rows below close up; a hidden spinner or button keeps its place. Rows on one line move as one.
/// A label that may take any number of lines (a value a reply fills) is as high as its lines,
/// never lower than the scene made it, its top kept, and stack views that hold it grow with their
/// rows: what lies below moves down by as much, as under a warning.
/// A line of text that takes the place of a field's warning (an amount's words, shown while no
/// warning is) lies in the warning's room and moves only with its field: the warning and the words
/// take turns in one room, and what follows stays where it is as one gives way to the other.
/// The rule runs again whenever a row of a screen is shown or hidden or such a label's text
/// changes (once the fields follow them), and a screen needs no call.
namespace FormRows {

/// The gap kept between a warning's foot and what follows it.
inline constexpr double gap = 4;
/// How far the caption of a filled field floats above it, reserved whether it shows or not, so
/// that typing into a field never moves the form.
inline constexpr double captionRise = 12;

/// `words` lie in `field`'s warning room (from the warning's top, in the field's container) and
/// take turns there with its warning: its warning no longer pushes them, and while it shows they
/// give way to it (drawn clear).
void shareWarningRoom(CustomTextField& field, ui::Label& words);

/// Re-places the rows around `field` after its warning changed (the field calls this).
void warningChanged(CustomTextField& field);

/// Re-places the rows of `container` and of the containers above it, up to the form's scroll
/// view or root: for a screen that moved rows itself.
void update(ui::View& container);

/// From now on, re-places the rows around every view of a screen that is shown or hidden, after
/// the layout pass that follows. Every field calls it as it is made; the first call counts.
void followShownAndHiddenRows();

/// From now on, calls `placed` whenever the rule has re-placed the rows of `container` (a warning
/// under them came, went or changed, whoever set it): for a container that takes the height of its
/// rows and their warnings, which no other pass would tell.
void whenRowsPlaced(ui::View& container, std::function<void()> placed);

/// How far the rule has moved `view` down for the warnings above it (none once someone else has
/// placed it since): where it stands without them is that much higher.
double movedBy(ui::View const& view);

/// Where the shown rows of `container` end, with the warnings under them: the height of a
/// container that grows with its warnings.
double footOfRows(ui::View const& container);

}

}
