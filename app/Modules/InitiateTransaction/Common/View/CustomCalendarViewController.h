// CustomCalendarViewController.h - picks the start or end month of a systematic plan.
#pragma once

#include "app/Helper/Enums/FrequencyType.h"
#include "app/Modules/InitiateTransaction/Common/Model/Month.h"
#include "platform/dispatch/Clock.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class CustomCalendarViewDelegate;
class NavTitleLabel;

/// A modal screen with a year between previous and next arrows and a grid of the twelve
/// months. A month is offered when the plan's day in that month and the shown year lies in
/// [minimumDate, maximumDate] and, for an end date of a quarterly, half-yearly or yearly plan,
/// is also a whole number of periods (3, 6 or 12 months) after the minimum date; for an end
/// date of a daily, weekly or unset plan every month is offered. Choosing an offered month
/// reports 00:00 (device time) of that day to the delegate and dismisses the screen; Cancel
/// dismisses without a report.
///
/// Openers take it from the "STP" storyboard, set `selectedDay`, `isStartDate`,
/// `frequencyType`, `delegate`, `minimumDate` and `maximumDate`, and present it. The year
/// list is built once, when the view loads, from the window's years in the device's time
/// zone; it opens on the minimum date's year.
class CustomCalendarViewController : public ui::ViewController, public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    CustomCalendarViewController();
    ~CustomCalendarViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<ui::CollectionView> collectionView { this, "collectionView" };
    /// Its text is the year used in dates.
    ui::Outlet<ui::Label> yearLabel { this, "yearLabel" };
    ui::Outlet<ui::Button> nextButton { this, "nextButton" };
    ui::Outlet<ui::Button> previousButton { this, "previousButton" };
    ui::Outlet<NavTitleLabel> headerLabel { this, "headerLabel" };

    std::vector<Month> const dataSource = Month::calendarMonths();
    /// The selectable years, ascending.
    std::vector<std::string> yearDataSource;
    std::optional<dispatch::Time> minimumDate;
    std::optional<dispatch::Time> maximumDate;
    /// The plan's day of the month as text ("5", "28").
    std::optional<std::string> selectedDay;
    FrequencyType frequencyType = FrequencyType::none;
    bool isStartDate = false;
    int selectedYearIndex = 0;
    /// Not owning: the opener owns the presentation.
    std::weak_ptr<CustomCalendarViewDelegate> delegate;

    void viewDidLoad() override;

    // Actions wired in the scene.
    void previousAction();
    void nextAction();
    void cancelAction();

    /// Whether month `index` is offered: its date reads, lies within the window, and with a
    /// divisor other than 0 is a multiple of `divisor` whole months after the minimum date.
    bool validation(int index, int divisor);
    /// "<selectedDay>-<Mon>-<year label's text>"; nothing without a day or a year.
    std::optional<std::string> dateBasedOnCurrentMonthAndYear(int index) const;
    void updateYearText();
    void createYearDataSource();

    // The month grid's data source and delegate.
    int numberOfSections(ui::CollectionView&) override { return 1; }
    int numberOfItemsInSection(ui::CollectionView&, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAt(ui::CollectionView&, ui::IndexPath indexPath) override;
    bool shouldSelectItemAt(ui::CollectionView&, ui::IndexPath indexPath) override;
    void didSelectItemAt(ui::CollectionView&, ui::IndexPath indexPath) override;
    ui::Size sizeForItemAt(ui::CollectionView&, ui::CollectionViewFlowLayout& layout, ui::IndexPath) override;

private:
    /// Whether the month is offered, by the test that applies to this date and frequency.
    bool isOffered(int index);
};

}
