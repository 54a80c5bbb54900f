/*
 * Fills the nib table with a maker for each of two views, keyed by name; each maker only sets the
 * starting frame, 375 by 560 for the calendar.
 */
#include "app/CustomViews/CustomViewNibs.h"

#include "app/CustomViews/ErrorView.h"
#include "app/Helper/Constants.h"
#include "app/Modules/CalendarView/View/CalendarView.h"
#include "platform/ui/Nib.h"

namespace plenwick {

void registerCustomViewNibs()
{
    ui::Nib::registerView<ErrorView>("ErrorView", [](ErrorView& view, ui::SceneBuilder&) { view.setFrame(emptyViewFrame()); });
    // Below a navigation header, above a bottom bar.
    ui::Nib::registerView<CalendarView>("CalendarView", [](CalendarView& view, ui::SceneBuilder&) { view.setFrame({ 0, 88, 375, 560 }); });
}

}
