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

/// `emptyViewFrame()` in `page`, moved (never grown) so that it ends above the page's foot and
/// above the floating button, starts no higher than the page's top, and, where the page leaves
/// such a place, lies over none of the texts, controls, pictures and cards it shows outside its
/// lists.
ui::Rect errorViewFrame(ui::View const& page);

/// Adds an ErrorView in `errorViewFrame()` on top of the screen's view, in place of any it
/// had, `message` as its description, its Retry running `onRetry`. Shows no toast.
void addErrorView(ui::ViewController& screen, std::string const& message, std::function<void()> onRetry);
/// Removes every ErrorView among the direct subviews of the screen's view.
void removeErrorViews(ui::ViewController& screen);
/// Adds a NoRecordView in `mainScreenFrame()` with an empty title and `description`.
void addNoRecordsFoundView(ui::ViewController& screen, std::string const& description = "No Records Found");

}
