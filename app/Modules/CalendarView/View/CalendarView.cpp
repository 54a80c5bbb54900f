/*
 * Shows a range of months as pages of day cells under a title, acting as data source and delegate
 * of its own grid. Counting sections reads the range from the outside data source and refreshes
 * the cached dates; counting a section's items then records where its month begins and how long it
 * is; cells, range checks and selection turn index paths into dates from those two records. When
 * scrolling settles, the page offset becomes a month for the title and the outside delegate. The
 * grid can call back only once a shared pointer owns this view.
 */
#include "app/Modules/CalendarView/View/CalendarView.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/Helper/Extension/DeviceCalendar.h"
#include "app/Modules/CalendarView/View/CalendarDayCell.h"
#include "app/Modules/CalendarView/View/CalendarFlowLayout.h"
#include "app/Modules/CalendarView/View/CalendarHeaderView.h"
#include "app/Modules/CalendarView/View/CalendarViewDataSource.h"
#include "app/Modules/CalendarView/View/CalendarViewDelegate.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace plenwick {

CalendarViewDataSource::~CalendarViewDataSource() = default;

CalendarViewDelegate::~CalendarViewDelegate() = default;

namespace {

// Registration and dequeuing both use this identifier and must agree on it.
constexpr char const* dayCellIdentifier = "CalendarDayCell";

std::string monthTitle(int month, int year)
{
    static constexpr char const* names[] = { "January", "February", "March", "April", "May", "June", "July", "August",
        "September", "October", "November", "December" };
    // Keeps the index inside the table; a month outside 1 to 12 yields the year alone.
    if (month < 1 || month > 12)
        return std::to_string(year);
    return std::string(names[month - 1]) + " " + std::to_string(year);
}

}

// The dates start at the current time so that they are valid before a data source is asked. Two of
// them copy startDateCache, which therefore has to be declared ahead of them.
CalendarView::CalendarView(ui::Rect frame)
    : ui::View(frame)
    , startDateCache(dispatch::MainQueue::main().now())
    , endDateCache(startDateCache)
    , startOfMonthCache(startDateCache)
{
    buildSubviews();
}

// Builds no subviews; awakeFromNib does that for a view made from a coder.
CalendarView::CalendarView(ui::Coder const& coder)
    : ui::View(coder)
    , startDateCache(dispatch::MainQueue::main().now())
    , endDateCache(startDateCache)
    , startOfMonthCache(startDateCache)
{
}

CalendarView::~CalendarView() = default;

void CalendarView::awakeFromNib()
{
    ui::View::awakeFromNib();
    buildSubviews();
}

void CalendarView::buildSubviews()
{
    setClipsToBounds(true);
    auto& grid = calendarView();
    grid.registerCell<CalendarDayCell>(dayCellIdentifier);
    // Called for its side effect: it creates headerView_, which is still null until then and is
    // added on the next line.
    headerView();
    addSubview(headerView_);
    addSubview(calendarView_);
    applyFrameLayout();
}

CalendarHeaderView& CalendarView::headerView()
{
    if (!headerView_) {
        headerView_ = std::make_shared<CalendarHeaderView>();
        headerView_->setBackgroundColor(AppColors::darkBlue);
    }
    return *headerView_;
}

ui::CollectionView& CalendarView::calendarView()
{
    if (!calendarView_) {
        layout_ = std::make_shared<CalendarFlowLayout>();
        layout_->scrollDirection = direction_;
        layout_->minimumInteritemSpacing = 0;
        layout_->minimumLineSpacing = 0;
        calendarView_ = std::make_shared<ui::CollectionView>(ui::Rect {}, layout_);
        calendarView_->isPagingEnabled = true;
        calendarView_->setBackgroundColor(ui::Color::clear());
        calendarView_->showsHorizontalScrollIndicator = false;
        calendarView_->showsVerticalScrollIndicator = false;
        calendarView_->allowsMultipleSelection = true;
    }
    // Tried on every access, because the attempt made during construction finds no owning pointer
    // yet.
    connectGrid();
    return *calendarView_;
}

// The grid's data source and delegate are this view, which a weak reference can name only
// once a shared pointer owns it; so the link is made at the first use after construction.
void CalendarView::connectGrid()
{
    if (isGridConnected_ || !calendarView_)
        return;
    auto self = selfAs<CalendarView>();
    if (!self)
        return;
    // Set before the reload: a callback that comes back through calendarView(), as the first
    // cell's does, must not connect and reload again.
    isGridConnected_ = true;
    calendarView_->dataSource = self;
    calendarView_->delegate = self;
    calendarView_->reloadData();
}

void CalendarView::setDirection(ui::CollectionViewScrollDirection direction)
{
    direction_ = direction;
    // Before the grid exists the stored direction is enough, since the layout picks it up when
    // created.
    if (!layout_)
        return;
    layout_->scrollDirection = direction;
    calendarView().reloadData();
}

void CalendarView::boundsSizeDidChange()
{
    ui::View::boundsSizeDidChange();
    applyFrameLayout();
}

void CalendarView::applyFrameLayout()
{
    // A size change may arrive before awakeFromNib has built the subviews.
    if (!headerView_ || !calendarView_)
        return;
    double width = frame().width();
    // A view shorter than the header plus 10 gets a grid of height 0, never a negative one.
    double gridHeight = std::max(0.0, frame().height() - headerHeight - 10);
    headerView_->translatesAutoresizingMaskIntoConstraints = false;
    calendarView_->translatesAutoresizingMaskIntoConstraints = false;
    headerView_->setFrame({ 0, 0, width, headerHeight });
    calendarView_->setFrame({ 0, headerHeight, width, gridHeight });
    // Seven columns and six rows fill one page exactly, which keeps the layout's page offsets and
    // the paging in step; a grid 350 wide gives days 50 wide.
    layout_->itemSize = { width / columns, gridHeight / rows };
    calendarView_->reloadData();
}

void CalendarView::layoutSubviews()
{
    ui::View::layoutSubviews();
    connectGrid();
}

// Besides counting pages, this refreshes the dates that the other callbacks calculate with. A
// missing source, a missing date or a range whose start is not before its end shows no pages.
int CalendarView::numberOfSections(ui::CollectionView&)
{
    auto source = dataSource.lock();
    if (!source)
        return 0;
    auto start = source->startDate();
    auto end = source->endDate();
    if (!start || !end)
        return 0;
    startDateCache = *start;
    endDateCache = *end;
    if (!(startDateCache < endDateCache))
        return 0;
    // Going back day − 1 days reaches the first of the month: from the 15th, 1 − 15 = −14 days.
    // The time of day is then dropped, so month arithmetic starts from a clean midnight.
    int day = DeviceCalendar::component(CalendarUnit::day, startDateCache);
    auto firstDay = DeviceCalendar::adding(CalendarUnit::day, 1 - day, startDateCache);
    auto firstMonth = firstDay ? DeviceCalendar::startOfDay(*firstDay) : std::nullopt;
    // One page more than the whole months between the dates: 15 January to 10 March holds
    // one whole month and shows January, February and March.
    int pages = DeviceCalendar::difference(CalendarUnit::month, startDateCache, endDateCache) + 2;
    // Every page's month and the one after the last (for its length) must be dates the time
    // type holds; a range at its edge shows nothing rather than wrapped months.
    if (!firstMonth || !DeviceCalendar::adding(CalendarUnit::month, pages, *firstMonth))
        return 0;
    startOfMonthCache = *firstMonth;

    auto today = dispatch::MainQueue::main().now();
    if (startOfMonthCache < today && today < endDateCache) {
        int months = DeviceCalendar::difference(CalendarUnit::month, startOfMonthCache, today);
        int days = DeviceCalendar::difference(CalendarUnit::day, monthStart(months), today);
        // The item here is a zero-based day of the month, not a grid cell. With January as the
        // first page, 20 March becomes item 19 of section 2; cellForItemAt adds the month's
        // leading blanks before comparing.
        todayIndexPath = ui::IndexPath(days, months);
    }
    return pages;
}

dispatch::Time CalendarView::monthStart(int section) const
{
    // Falls back to the first month if the date cannot be made. The check in numberOfSections
    // ensures that the pages it reports do not need this.
    return DeviceCalendar::adding(CalendarUnit::month, section, startOfMonthCache).value_or(startOfMonthCache);
}

int CalendarView::numberOfItemsInSection(ui::CollectionView&, int section)
{
    auto first = monthStart(section);
    // The length is the distance to the next month's start, so leap years need no special case.
    int days = DeviceCalendar::difference(CalendarUnit::day, first, monthStart(section + 1));
    int weekday = DeviceCalendar::component(CalendarUnit::weekday, first);
    // Turns a weekday counted from 1 for Sunday into a Monday-first column: 2 becomes 0 and 1
    // becomes 6. The pair stored is the number of leading blanks, then the number of days.
    monthInfo[section] = { (weekday + 5) % 7, days };
    // Every month gets the full page of cells. The longest case, 6 blanks and 31 days, needs 37,
    // so it always fits in 42.
    return columns * rows;
}

std::optional<dispatch::Time> CalendarView::dayDate(ui::IndexPath indexPath, int first) const
{
    // With two leading blanks, item 5 lies 3 days after the first, which is the 4th. Items before
    // the blanks end give dates in the previous month.
    return DeviceCalendar::adding(CalendarUnit::day, indexPath.item() - first, monthStart(indexPath.section));
}

std::shared_ptr<ui::CollectionViewCell> CalendarView::cellForItemAt(ui::CollectionView& collectionView, ui::IndexPath indexPath)
{
    auto cell = collectionView.dequeue<CalendarDayCell>(dayCellIdentifier, indexPath);
    if (!cell)
        cell = std::make_shared<CalendarDayCell>();
    // The grid asks for a section's count before its cells; a month it has not counted shows
    // no days.
    auto info = monthInfo.find(indexPath.section);
    int first = info != monthInfo.end() ? info->second[0] : 0;
    int days = info != monthInfo.end() ? info->second[1] : 0;
    int item = indexPath.item();
    // With 2 blanks and 31 days, items 2 to 32 show 1 to 31; the cells around them are hidden and
    // their text cleared, as a reused cell may still hold another day's number.
    if (item >= first && item < first + days) {
        cell->textLabel().setText(std::to_string(item - first + 1));
        cell->setHidden(false);
    } else {
        cell->textLabel().setText("");
        cell->setHidden(true);
    }
    // Sets the title and tells the delegate the month as the first page is filled; otherwise both
    // would wait for the first scroll to end.
    if (indexPath.section == 0 && item == 0)
        pagingSettled();
    if (todayIndexPath)
        cell->setToday(todayIndexPath->section == indexPath.section && todayIndexPath->item() + first == item);

    // Both branches set every colour, the font and the enabled flag, because a reused cell keeps
    // what its former day or a selection left there.
    if (checkDateRange(indexPath, first)) {
        cell->textLabel().setTextColor(ui::Color::black());
        cell->pBackgroundView().setBackgroundColor(ui::Color::white());
        cell->textLabel().setFont(AppFonts::regular(14));
        cell->isCellEnabled = true;
    } else {
        cell->textLabel().setTextColor(ui::Color::white());
        cell->pBackgroundView().setBackgroundColor(ui::Color::white(208.0 / 255, 1));
        cell->textLabel().setFont(AppFonts::regular(16));
        cell->isCellEnabled = false;
    }
    return cell;
}

// Daily takes each day from start to end, both included; weekly also needs the weekday to match
// dayName. The remaining frequencies accept any day whose date can be made.
bool CalendarView::checkDateRange(ui::IndexPath indexPath, int fdIndex)
{
    auto date = dayDate(indexPath, fdIndex);
    if (!date)
        return false;
    bool inRange = startDateCache <= *date && *date <= endDateCache;
    switch (frequencyType) {
    case FrequencyType::daily:
        return inRange;
    case FrequencyType::weekly:
        return inRange && DeviceCalendar::component(CalendarUnit::weekday, *date) == weekdayNumber(dayName);
    case FrequencyType::monthly:
    case FrequencyType::quarterly:
    case FrequencyType::halfYearly:
    case FrequencyType::yearly:
    case FrequencyType::none:
        return true;
    }
    return true;
}

std::optional<dispatch::Time> CalendarView::calculateDateBasedOnScrollViewPosition()
{
    auto& grid = calendarView();
    bool horizontal = direction_ == ui::CollectionViewScrollDirection::Horizontal;
    double offset = horizontal ? grid.contentOffset().x : grid.contentOffset().y;
    double page = horizontal ? grid.bounds().width() : grid.bounds().height();
    // At a page width of 350, an offset of 700 gives month 2, counted from the first page, and 680
    // still gives 1. A grid without size would divide by zero, and an offset dragged below zero
    // counts as the first page.
    int months = page > 0 ? std::max(0, static_cast<int>(std::floor(offset / page))) : 0;
    auto date = DeviceCalendar::adding(CalendarUnit::month, months, startOfMonthCache);
    if (!date)
        return std::nullopt;
    int month = DeviceCalendar::component(CalendarUnit::month, *date);
    int year = DeviceCalendar::component(CalendarUnit::year, *date);
    headerView().monthLabel().setText(monthTitle(month, year));
    // Title and displayDate change together, and only after the date could be made.
    displayDate = date;
    return date;
}

void CalendarView::pagingSettled()
{
    auto date = calculateDateBasedOnScrollViewPosition();
    if (!date)
        return;
    if (auto listener = delegate.lock())
        listener->didScrollToMonth(*this, *date);
}

void CalendarView::scrollViewDidEndDecelerating(ui::ScrollView&) { pagingSettled(); }

void CalendarView::scrollViewDidEndScrollingAnimation(ui::ScrollView&) { pagingSettled(); }

CalendarDayCell* CalendarView::dayCell(ui::IndexPath indexPath)
{
    // Null if the grid holds no day cell at that path, so callers test the result before use.
    return dynamic_cast<CalendarDayCell*>(calendarView().cellForItem(indexPath));
}

bool CalendarView::shouldSelectItemAt(ui::CollectionView&, ui::IndexPath indexPath)
{
    auto* cell = dayCell(indexPath);
    // Refuses the days that cellForItemAt marked as not to be chosen, along with paths that have
    // no cell.
    return cell && cell->isCellEnabled;
}

void CalendarView::didSelectItemAt(ui::CollectionView&, ui::IndexPath indexPath)
{
    auto* cell = dayCell(indexPath);
    if (!cell || !cell->isCellEnabled)
        return;
    // The month's leading blanks are needed to turn the item into a date, so a month that was
    // never counted is ignored.
    auto info = monthInfo.find(indexPath.section);
    if (info == monthInfo.end())
        return;
    auto date = dayDate(indexPath, info->second[0]);
    if (!date)
        return;
    if (auto listener = delegate.lock())
        listener->didDeselectDate(*this, *date);
}

void CalendarView::didDeselectItemAt(ui::CollectionView&, ui::IndexPath indexPath)
{
    if (!dateBeingSelectedByUser)
        return;
    auto found = std::find(selectedIndexPaths.begin(), selectedIndexPaths.end(), indexPath);
    if (found == selectedIndexPaths.end())
        return;
    // The index is kept because the two lists run in parallel and erasing from the first
    // invalidates the iterator. The listener is called in between and must not change
    // selectedIndexPaths.
    auto position = found - selectedIndexPaths.begin();
    if (auto listener = delegate.lock())
        listener->didDeselectDate(*this, *dateBeingSelectedByUser);
    selectedIndexPaths.erase(found);
    // Guards against a date list shorter than the path list.
    if (position < static_cast<std::ptrdiff_t>(selectedDates.size()))
        selectedDates.erase(selectedDates.begin() + position);
}

}
