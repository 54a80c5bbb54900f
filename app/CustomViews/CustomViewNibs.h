// CustomViewNibs.h - the nib table of the app's own views.
#pragma once

namespace plenwick {

/// Registers the app's nib views (ErrorView, CalendarView) under their class names, so that
/// getView<T>() makes them. Called once at start, with the storyboards.
void registerCustomViewNibs();

}
