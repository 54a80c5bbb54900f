// CalendarView.h - a month-grid day picker for systematic plans.
#pragma once

#include "app/Helper/Enums/DayName.h"
#include "app/Helper/Enums/FrequencyType.h"
#include "app/Modules/CalendarView/Model/CalendarEvent.h"
#include "platform/dispatch/Clock.h"
#include "platform/ui/CollectionView.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace plenwick {

class CalendarDayCell;
class CalendarFlowLayout;
class CalendarHeaderView;
class CalendarViewDataSource;
class CalendarViewDelegate;

/// Shows every month from the data source's start date to its end date as a page of six
/// weeks by seven days (Monday first) under a dark-blue header with the month's name and the
/// weekday initials. A day is white (may be chosen) or grey by the plan's frequency: a daily
/// plan offers the days from the start to the end, a weekly plan those of them that fall on
/// `dayName`, any other frequency every day shown. Tapping a white day reports 00:00 of it
/// through the delegate's didDeselectDate.
///
/// All date arithmetic works on calendar dates in the device's time zone (the main queue
/// clock's), the zone the host's dates were read in, so the grid is the same east of
/// Greenwich and at it. Each day is compared at its 00:00: the start day is white only when the
/// start is exactly its midnight; the end day whenever the end falls on it.
///
/// The header is 100 points high; the grid lies below it and leaves 10 points at the bottom.
class CalendarView : public ui::View, public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    explicit CalendarView(ui::Rect frame = {});
    /// From a scene: the subviews are built at awakeFromNib.
    explicit CalendarView(ui::Coder const& coder);
    ~CalendarView() override;

    /// Not owning: the host owns the calendar through its screen.
    std::weak_ptr<CalendarViewDataSource> dataSource;
    std::weak_ptr<CalendarViewDelegate> delegate;
    FrequencyType frequencyType = FrequencyType::none;
    DayName dayName = DayName::monday;

    ui::CollectionViewScrollDirection direction() const { return direction_; }
    /// Re-applies the direction to the layout and reloads the grid.
    void setDirection(ui::CollectionViewScrollDirection direction);

    /// The range read at the last month count.
    dispatch::Time startDateCache;
    dispatch::Time endDateCache;
    /// 00:00 of day 1 of the start date's month: the month of page 0.
    dispatch::Time startOfMonthCache;
    /// Today's place: section = months after startOfMonthCache, item = days after the 1st.
    std::optional<ui::IndexPath> todayIndexPath;
    /// The first day of the month paged in.
    std::optional<dispatch::Time> displayDate;
    /// Kept in step with each other; nothing adds to either.
    std::vector<ui::IndexPath> selectedIndexPaths;
    std::vector<dispatch::Time> selectedDates;
    std::map<ui::IndexPath, std::vector<CalendarEvent>> eventsByIndexPath;
    /// Per section: the column of day 1 (0 = Monday) and the number of days.
    std::map<int, std::array<int, 2>> monthInfo;
    std::optional<dispatch::Time> dateBeingSelectedByUser;

    /// Made on first use.
    CalendarHeaderView& headerView();
    /// The day grid, made on first use.
    ui::CollectionView& calendarView();

    /// Whether the day at (section, item) may be chosen, `fdIndex` being the column of the
    /// month's day 1.
    bool checkDateRange(ui::IndexPath indexPath, int fdIndex);
    /// The first day of the month paged in (a negative offset counts as the first month); also
    /// titles the header and remembers it as displayDate.
    std::optional<dispatch::Time> calculateDateBasedOnScrollViewPosition();

    // The grid's data source and delegate.
    int numberOfSections(ui::CollectionView&) override;
    int numberOfItemsInSection(ui::CollectionView&, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAt(ui::CollectionView&, ui::IndexPath indexPath) override;
    bool shouldSelectItemAt(ui::CollectionView&, ui::IndexPath indexPath) override;
    void didSelectItemAt(ui::CollectionView&, ui::IndexPath indexPath) override;
    void didDeselectItemAt(ui::CollectionView&, ui::IndexPath indexPath) override;
    void scrollViewDidEndDecelerating(ui::ScrollView&) override;
    void scrollViewDidEndScrollingAnimation(ui::ScrollView&) override;

    void awakeFromNib() override;
    void layoutSubviews() override;

    static constexpr int columns = 7;
    static constexpr int rows = 6;
    static constexpr double headerHeight = 100;

protected:
    void boundsSizeDidChange() override;

private:
    void buildSubviews();
    void connectGrid();
    void applyFrameLayout();
    void pagingSettled();
    CalendarDayCell* dayCell(ui::IndexPath indexPath);
    /// 00:00 of the day at (section, item) of a month whose day 1 sits in column `first`;
    /// nothing for a day the time type cannot hold.
    std::optional<dispatch::Time> dayDate(ui::IndexPath indexPath, int first) const;
    /// Day 1 of the month `section` pages after the first (its start when the time type
    /// cannot hold it: the month count leaves such pages out).
    dispatch::Time monthStart(int section) const;

    ui::CollectionViewScrollDirection direction_ = ui::CollectionViewScrollDirection::Horizontal;
    std::shared_ptr<CalendarHeaderView> headerView_;
    std::shared_ptr<CalendarFlowLayout> layout_;
    std::shared_ptr<ui::CollectionView> calendarView_;
    bool isGridConnected_ = false;
};

}
