// CustomCalendarViewDelegate.h - how a date picker of a systematic plan reports its date.
#pragma once

#include "platform/dispatch/Clock.h"

#include <optional>

namespace plenwick {

/// Adopted by the screens that open the month/year picker or the day picker; held without
/// ownership. The date may be absent when the picked month's date does not read.
class CustomCalendarViewDelegate {
public:
    virtual ~CustomCalendarViewDelegate();
    virtual void selectedStartDate(std::optional<dispatch::Time> date) = 0;
    virtual void selectedEndDate(std::optional<dispatch::Time> date) = 0;
};

}
