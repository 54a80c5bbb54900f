// CalendarEvent.h - an event on a calendar day.
#pragma once

#include "platform/dispatch/Clock.h"

#include <string>

namespace plenwick {

/// Only part of the calendar delegate's selection signature; the calendar never fills one.
struct CalendarEvent {
    std::string title;
    dispatch::Time startDate;
    dispatch::Time endDate;
};

}
