/*
 * Shows a month grid for picking one date and hands the tapped day back to the opener. The
 * opener's values are stored by `infoToDisplayCalendar`; `viewDidLoad` then copies the frequency
 * and weekday into the calendar view, while the window is answered through `startDate` and
 * `endDate`. The title and the callback used at the end both depend on whether an end date is
 * being picked.
 */
#include "app/Modules/InitiateTransaction/STP/View/CalendarViewController.h"

#include "app/CustomViews/NavTitleLabel.h"
#include "app/Modules/CalendarView/View/CalendarView.h"
#include "app/Modules/InitiateTransaction/Common/View/CustomCalendarViewDelegate.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/store/LocalizationTable.h"

namespace plenwick {

CalendarViewController::CalendarViewController() = default;
CalendarViewController::~CalendarViewController() = default;

void CalendarViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    calendarView->frequencyType = frequencyType;
    calendarView->dayName = dayName.value_or(DayName::monday);
    auto self = selfAs<CalendarViewController>();
    calendarView->dataSource = self;
    calendarView->delegate = self;
    calendarView->setDirection(ui::CollectionViewScrollDirection::Horizontal);
    headerLabel->setText(store::localizedString(isEndDateSelection ? "Select End Date" : "Select Start Date"));
}

void CalendarViewController::cancelBtnTapped()
{
    dismiss(true);
}

void CalendarViewController::infoToDisplayCalendar(FrequencyType frequencyList, std::optional<DayName> day,
    std::optional<dispatch::Time> start, std::optional<dispatch::Time> end, bool endDateSelection)
{
    // Only fields are set, with no outlet touched, because the view may not be loaded yet. Values
    // given after `viewDidLoad` no longer reach the calendar's frequency, weekday or title.
    frequencyType = frequencyList;
    dayName = day;
    startDateOfCalendar = start;
    endDateOfCalendar = end;
    isEndDateSelection = endDateSelection;
}

std::optional<dispatch::Time> CalendarViewController::startDate()
{
    return startDateOfCalendar ? startDateOfCalendar : dispatch::MainQueue::main().clock().now();
}

std::optional<dispatch::Time> CalendarViewController::endDate()
{
    return endDateOfCalendar ? endDateOfCalendar : dispatch::MainQueue::main().clock().now();
}

void CalendarViewController::didDeselectDate(CalendarView&, dispatch::Time date)
{
    // The completion runs after the dismissal, when this screen may be gone, so it captures copies
    // and not `this`. An opener that has gone by then is not called.
    std::weak_ptr<CustomCalendarViewDelegate> opener = delegate;
    bool isEnd = isEndDateSelection;
    dismiss(true, [opener, isEnd, date] {
        auto shown = opener.lock();
        if (!shown)
            return;
        if (isEnd)
            shown->selectedEndDate(date);
        else
            shown->selectedStartDate(date);
    });
}

}
