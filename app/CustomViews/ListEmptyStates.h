// ListEmptyStates.h - how a list screen lays its error and no-record views over itself.
#pragma once

#include "platform/rx/Observable.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <string>

namespace ui {
class View;
class ViewController;
}

namespace plenwick {

class NoRecordViewProtocol;

/// While `loading` is true the no-record view of an earlier load goes and the progress overlay
/// shows (overlayWhileBusy); it goes when loading ends. The screen keeps the subscription.
rx::Disposable showProgressWhileLoading(rx::Observable<bool> const& loading, NoRecordViewProtocol& screen);

/// `emptyViewFrame()`'s band (its size kept) laid in `page`'s list, the largest table or
/// collection it shows: at the top of the list's room, just below what the page shows above the
/// list, and below the rows the list shows; where those fill the list, at its lowest place. It
/// ends above the page's foot and above the floating button, starts no higher than the page's
/// top, and, where the page leaves such a place, lies over none of the texts, controls, pictures
/// and cards it shows outside its lists. A page without a list has it just under what it shows.
ui::Rect errorViewFrame(ui::View const& page);

/// Adds an ErrorView in `errorViewFrame()` on top of the screen's view, in place of any it
/// had, `message` as its description, its Retry running `onRetry`. Shows no toast. Where the
/// list's rows reach down to the band, it lies in the list under the last row, reached by
/// scrolling as a last row is (a list scrolled to its end scrolls on to it); rows that come later
/// lay it again below them. A list too short to show the whole band leaves it over the page, in
/// sight.
void addErrorView(ui::ViewController& screen, std::string const& message, std::function<void()> onRetry);
/// Adds an ErrorView over the screen's view right under `above` (what stays in sight over it, a
/// page's totals), in place of any it had, `message` as its description, its Retry running
/// `onRetry`: for a read that fails while an earlier read's figures are shown, which then stay
/// where they are (no list scrolls or takes the band). It ends above the page's foot and the
/// floating button, and where it would end across something the page shows (a chart, a list's
/// row), it reaches down over the whole of it. Shows no toast.
void addErrorViewUnder(ui::ViewController& screen, ui::View const& above, std::string const& message, std::function<void()> onRetry);
/// Removes every ErrorView of the screen's view, one laid in its list included; the list takes
/// back the room it kept at its end for the band.
void removeErrorViews(ui::ViewController& screen);
/// Adds a NoRecordView in `mainScreenFrame()` with an empty title and `description`.
void addNoRecordsFoundView(ui::ViewController& screen, std::string const& description = "No Records Found");
/// The same in `frame` of the screen's view: a list that shares its page says so in its own room.
void addNoRecordsFoundView(ui::ViewController& screen, ui::Rect frame, std::string const& description = "No Records Found");

}
