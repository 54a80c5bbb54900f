// ListEmptyStates.h - how a list screen lays its error and no-record views over itself.
#pragma once

#include <string>

namespace ui {
class ViewController;
}

namespace plenwick {

/// Adds an ErrorView in `emptyViewFrame()` on top of the screen's view, `message` as its
/// description; the screen is its delegate when it adopts ErrorViewDelegate. Shows no toast.
void addErrorView(ui::ViewController& screen, std::string const& message);
/// Removes every ErrorView among the direct subviews of the screen's view.
void removeErrorViews(ui::ViewController& screen);
/// Adds a NoRecordView in `mainScreenFrame()` with an empty title and "No Records Found".
void addNoRecordsFoundView(ui::ViewController& screen);

}
