// CalendarViewDelegate.h - what a month calendar tells its host.
#pragma once

#include "app/Modules/CalendarView/Model/CalendarEvent.h"
#include "platform/dispatch/Clock.h"

#include <vector>

namespace plenwick {

class CalendarView;

/// Held without ownership; the host owns the calendar through its screen.
class CalendarViewDelegate {
public:
    virtual ~CalendarViewDelegate();
    /// The first day of the month paged in, whenever paging settles and when the first month's
    /// first cell is built.
    virtual void didScrollToMonth(CalendarView& calendar, dispatch::Time date) = 0;
    /// Declared for hosts; the calendar never calls it.
    virtual void didSelectDate(CalendarView& calendar, dispatch::Time date, std::vector<CalendarEvent> const& withEvents) = 0;
    /// Declared for hosts; the calendar never calls it.
    virtual bool canSelectDate(CalendarView&, dispatch::Time) { return true; }
    /// The day the investor tapped (00:00 of it): this, not didSelectDate, carries the
    /// chosen day.
    virtual void didDeselectDate(CalendarView&, dispatch::Time) { }
};

}
