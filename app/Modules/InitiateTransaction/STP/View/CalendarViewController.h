// CalendarViewController.h - the STP day calendar: one start or end day, picked on a month grid.
#pragma once

#include "app/Helper/Enums/DayName.h"
#include "app/Helper/Enums/FrequencyType.h"
#include "app/Modules/CalendarView/View/CalendarViewDataSource.h"
#include "app/Modules/CalendarView/View/CalendarViewDelegate.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>

namespace plenwick {

class CalendarView;
class CustomCalendarViewDelegate;
class NavTitleLabel;

/// Hosts a `CalendarView` over the window its opener gives: a daily plan offers every day of
/// it, a weekly one only its weekday (Monday when none is given). Tapping an offered day
/// dismisses the screen and then reports the day as the start or the end date; Cancel reports
/// nothing.
class CalendarViewController : public ui::ViewController, public CalendarViewDataSource, public CalendarViewDelegate {
public:
    CalendarViewController();
    ~CalendarViewController() override;

    ui::Outlet<CalendarView> calendarView { this, "calendarView" };
    ui::Outlet<NavTitleLabel> headerLabel { this, "headerLabel" };
    FrequencyType frequencyType = FrequencyType::weekly;
    std::optional<DayName> dayName;
    std::optional<dispatch::Time> startDateOfCalendar;
    std::optional<dispatch::Time> endDateOfCalendar;
    bool isEndDateSelection = false;
    /// Not owning: the opener owns the presentation.
    std::weak_ptr<CustomCalendarViewDelegate> delegate;

    void viewDidLoad() override;

    void cancelBtnTapped();
    /// Called by the opener before it presents the screen.
    void infoToDisplayCalendar(FrequencyType frequencyList, std::optional<DayName> dayName,
        std::optional<dispatch::Time> startDateOfCalendar, std::optional<dispatch::Time> endDateOfCalendar, bool isEndDateSelection);

    /// The window's ends; the current moment when not given.
    std::optional<dispatch::Time> startDate() override;
    std::optional<dispatch::Time> endDate() override;
    void didSelectDate(CalendarView&, dispatch::Time, std::vector<CalendarEvent> const&) override { }
    void didScrollToMonth(CalendarView&, dispatch::Time) override { }
    void didDeselectDate(CalendarView& calendar, dispatch::Time date) override;
};

}
