// DatePicker.h - a picker of a date, a time, or both.
#pragma once

#include "platform/dispatch/Clock.h"
#include "platform/ui/Control.h"
#include "platform/ui/Wheel.h"

#include <optional>
#include <string>

namespace ui {

enum class DatePickerMode { Time, Date, DateAndTime, CountDownTimer };
enum class DatePickerStyle { Automatic, Wheels, Compact, Inline };

/// Stands in for the platform date picker. The date starts at the main queue's "now" and stays
/// within minimumDate...maximumDate: setting a bound pulls the date inside it. Setting the date in
/// code sends nothing; a person's pick (pickDate) is clamped the same way and, when it changes the
/// date, sends ValueChanged and counts as the wheel's choice (Wheel).
class DatePicker : public Control, public Wheel {
public:
    DatePicker();
    explicit DatePicker(Rect frame);
    explicit DatePicker(Coder const& coder);
    ~DatePicker() override;

    /// Reactive extensions (Reactive.h).
    Reactive<DatePicker> rx();

    DatePickerMode datePickerMode = DatePickerMode::DateAndTime;
    DatePickerStyle preferredDatePickerStyle = DatePickerStyle::Automatic;
    /// The style in use: wheels unless another was preferred.
    DatePickerStyle datePickerStyle() const;
    /// Locale and time-zone identifiers; empty means the device's.
    std::string locale;
    std::string timeZone;
    int minuteInterval = 1;
    double countDownDuration = 0;

    dispatch::Time date() const { return date_; }
    void setDate(dispatch::Time date, bool animated = false);
    std::optional<dispatch::Time> const& minimumDate() const { return minimumDate_; }
    void setMinimumDate(std::optional<dispatch::Time> date);
    std::optional<dispatch::Time> const& maximumDate() const { return maximumDate_; }
    void setMaximumDate(std::optional<dispatch::Time> date);

    /// A person's pick; returns whether the date changed.
    bool pickDate(dispatch::Time date);

    Size intrinsicContentSize() const override { return { 320, 216 }; }

private:
    dispatch::Time clamped(dispatch::Time date) const;

    dispatch::Time date_;
    std::optional<dispatch::Time> minimumDate_;
    std::optional<dispatch::Time> maximumDate_;
};

}
