/*
 * Holds one date and passes every later change to it, from code, from a bound or from a person,
 * through clamped. Only pickDate sends ValueChanged; the setters stay silent.
 */
#include "platform/ui/DatePicker.h"

#include "platform/dispatch/MainQueue.h"

namespace ui {

DatePicker::DatePicker()
    : DatePicker(Rect { 0, 0, 320, 216 })
{
}

DatePicker::DatePicker(Rect frame)
    : Control(frame)
    , date_(dispatch::MainQueue::main().now())
{
}

DatePicker::DatePicker(Coder const& coder)
    : Control(coder)
    , date_(dispatch::MainQueue::main().now())
{
}

DatePicker::~DatePicker() = default;

DatePickerStyle DatePicker::datePickerStyle() const
{
    return preferredDatePickerStyle == DatePickerStyle::Automatic ? DatePickerStyle::Wheels : preferredDatePickerStyle;
}

// With bounds 10 and 20, 25 becomes 20. With a minimum of 10 and a maximum of 5, 7 becomes 10 and
// 25 stays 25.
dispatch::Time DatePicker::clamped(dispatch::Time date) const
{
    if (minimumDate_ && date < *minimumDate_)
        date = *minimumDate_;
    // A maximum below the minimum: the minimum wins, as on the platform.
    if (maximumDate_ && date > *maximumDate_ && (!minimumDate_ || *maximumDate_ >= *minimumDate_))
        date = *maximumDate_;
    return date;
}

void DatePicker::setDate(dispatch::Time date, bool)
{
    date = clamped(date);
    if (date == date_)
        return;
    date_ = date;
    setNeedsDisplay();
}

void DatePicker::setMinimumDate(std::optional<dispatch::Time> date)
{
    minimumDate_ = date;
    // Widening or removing a bound later does not bring back the date held before it was pulled
    // in.
    date_ = clamped(date_);
    noteDisplayChange();
}

void DatePicker::setMaximumDate(std::optional<dispatch::Time> date)
{
    maximumDate_ = date;
    date_ = clamped(date_);
    noteDisplayChange();
}

bool DatePicker::pickDate(dispatch::Time date)
{
    if (!isEnabled())
        return false;
    date = clamped(date);
    // Compared after clamping: a pick past the maximum while already at the maximum counts as no
    // change.
    if (date == date_)
        return false;
    date_ = date;
    setNeedsDisplay();
    // Marked before the actions run, so an action already finds the choice made.
    setChosen(true);
    sendActions(ControlEvent::ValueChanged);
    return true;
}

}
