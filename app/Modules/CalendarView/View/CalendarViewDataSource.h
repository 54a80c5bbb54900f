// CalendarViewDataSource.h - the date range a month calendar shows.
#pragma once

#include "platform/dispatch/Clock.h"

#include <optional>

namespace plenwick {

/// Supplies a CalendarView's range; held without ownership. No date, or a start not earlier
/// than the end, shows no months.
class CalendarViewDataSource {
public:
    virtual ~CalendarViewDataSource();
    virtual std::optional<dispatch::Time> startDate() = 0;
    virtual std::optional<dispatch::Time> endDate() = 0;
};

}
