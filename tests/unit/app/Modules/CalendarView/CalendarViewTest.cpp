/*
 * Drives a CalendarView through a data source and a delegate of its own, with the clock fixed and
 * in two time zones, and checks the pages, the placing of days, which days can be chosen and what
 * the host is told. A test sets the range, reloads the grid and lets queued work run; only then
 * are the cells and monthInfo up to date. Cells are looked up after scrolling to their month.
 * Dates are written as "dd-MMM-yyyy" text and read as local midnights, so the same expectations
 * hold in both zones.
 */
#include "app/Modules/CalendarView/View/CalendarView.h"

#include "app/Helper/Extension/DateFormatter.h"
#include "app/Modules/CalendarView/View/CalendarDayCell.h"
#include "app/Modules/CalendarView/View/CalendarHeaderView.h"
#include "app/Modules/CalendarView/View/CalendarViewDataSource.h"
#include "app/Modules/CalendarView/View/CalendarViewDelegate.h"
#include "platform/ui/Label.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace plenwick;
using test::ManualClockScope;

namespace {

// Either end may be empty, as both are at first. A change shows in the calendar once the grid is
// reloaded.
class Range : public CalendarViewDataSource {
public:
    std::optional<dispatch::Time> startDate() override { return start; }
    std::optional<dispatch::Time> endDate() override { return end; }
    std::optional<dispatch::Time> start;
    std::optional<dispatch::Time> end;
};

class Host : public CalendarViewDelegate {
public:
    void didScrollToMonth(CalendarView&, dispatch::Time date) override { months.push_back(date); }
    // A chosen day is reported through didDeselectDate, so a call here fails the test.
    void didSelectDate(CalendarView&, dispatch::Time, std::vector<CalendarEvent> const&) override { ADD_FAILURE() << "never called"; }
    void didDeselectDate(CalendarView&, dispatch::Time date) override { chosen.push_back(date); }
    std::vector<dispatch::Time> months;
    std::vector<dispatch::Time> chosen;
};

// Every result must be the same east of Greenwich and at it. "Now" is 10 March 2025, the
// same calendar day in both zones.
class CalendarViewTest : public ::testing::TestWithParam<char const*> {
protected:
    // 06:00 UTC is 11:30 in Kolkata, still 10 March. Declared first, so that the time and the zone
    // are set before the calendar is built.
    ManualClockScope clock { ManualClockScope::utc(2025, 3, 10, 6), GetParam() };
    std::shared_ptr<Range> range = std::make_shared<Range>();
    std::shared_ptr<Host> host = std::make_shared<Host>();
    std::shared_ptr<CalendarView> calendar = std::make_shared<CalendarView>(ui::Rect { 0, 88, 375, 560 });

    /// The local midnight of a "dd-MMM-yyyy" day, as hosts read their dates.
    static dispatch::Time day(std::string const& text)
    {
        auto date = DateFormatter("dd-MMM-yyyy").dateFrom(text);
        EXPECT_TRUE(date) << text;
        // Text that cannot be read is recorded as a failure, and a default time lets the rest of
        // the test run on.
        return date.value_or(dispatch::Time {});
    }
    static std::string text(dispatch::Time date) { return DateFormatter("dd-MMM-yyyy").stringFrom(date); }

    ui::CollectionView& grid() { return calendar->calendarView(); }

    // The range, the frequency and the weekday are set before the reload that fills the cells from
    // them. The weekday matters to the weekly tests; the others leave it at Monday.
    void show(FrequencyType frequency, dispatch::Time start, dispatch::Time end, DayName dayName = DayName::monday)
    {
        range->start = start;
        range->end = end;
        calendar->frequencyType = frequency;
        calendar->dayName = dayName;
        calendar->dataSource = range;
        calendar->delegate = host;
        grid().reloadData(); // what a host does when its range changes
        clock.runUntilIdle();
    }

    void page(int section)
    {
        // Pages lie side by side, each as wide as the grid: at 375 points, section 2 starts at
        // 750.
        grid().setContentOffset({ section * grid().bounds().width(), 0 });
        clock.runUntilIdle();
    }

    // Scrolls to the month first, then goes through its 42 places, seven columns by six rows.
    // Hidden places before day one and after the last day are passed over. The result is null if
    // no visible cell shows the number.
    CalendarDayCell* cellOfDay(int section, int dayOfMonth)
    {
        page(section);
        for (int item = 0; item < 42; ++item) {
            auto* cell = dynamic_cast<CalendarDayCell*>(grid().cellForItem(ui::IndexPath(item, section)));
            if (cell && !cell->isHidden() && cell->textLabel().text() == std::to_string(dayOfMonth))
                return cell;
        }
        return nullptr;
    }

    /// The white days of a month page, by their numbers.
    std::vector<int> whiteDays(int section)
    {
        page(section);
        std::vector<int> days;
        for (int item = 0; item < 42; ++item) {
            auto* cell = dynamic_cast<CalendarDayCell*>(grid().cellForItem(ui::IndexPath(item, section)));
            // White means enabled here, not a colour that was read back. Places are visited in
            // order, so the numbers come out ascending.
            if (cell && !cell->isHidden() && cell->isCellEnabled)
                days.push_back(std::stoi(*cell->textLabel().text()));
        }
        return days;
    }

    static std::vector<int> allDays(int count)
    {
        std::vector<int> days;
        for (int day = 1; day <= count; ++day)
            days.push_back(day);
        return days;
    }
};

// Local midnight in Kolkata is 18:30 UTC on the day before, so day arithmetic done in UTC would
// come out a day off there while still passing in the other zone.
INSTANTIATE_TEST_SUITE_P(Zones, CalendarViewTest, ::testing::Values("Asia/Kolkata", "UTC"));

// For a start before the end, the table expects the whole months between them plus two: 15 January
// to 10 March holds one and gives 3 pages, 1 to 31 March holds none and gives 2, and a full year
// holds twelve and gives 14. A start that is missing, equal to the end or after it gives none.
TEST_P(CalendarViewTest, showsOneMorePageThanTheWholeMonthsBetweenTheDates)
{
    struct Case {
        char const* why;
        std::optional<dispatch::Time> start;
        std::optional<dispatch::Time> end;
        int sections;
    };
    Case const cases[] = {
        { "start equal to end", day("01-Mar-2025"), day("01-Mar-2025"), 0 },
        { "start after end", day("02-Mar-2025"), day("01-Mar-2025"), 0 },
        { "no start", std::nullopt, day("01-Mar-2025"), 0 },
        { "one whole month: January, February and March", day("15-Jan-2025"), day("10-Mar-2025"), 3 },
        { "no whole month within March: March and April", day("01-Mar-2025"), day("31-Mar-2025"), 2 },
        { "a year", day("05-Jan-2025"), day("05-Jan-2026"), 14 },
        { "the open end \"31-Dec-9999\" reads as no end", day("01-Mar-2025"), DateFormatter("dd-MMM-yyyy").dateFrom("31-Dec-9999"), 0 },
        { "the last readable month and the one after it", day("01-Dec-2261"), day("31-Dec-2261"), 2 },
        { "pages past what the time type holds", day("01-Dec-2261"), dispatch::Time::max(), 0 },
    };
    calendar->dataSource = range;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        range->start = c.start;
        range->end = c.end;
        grid().reloadData();
        EXPECT_EQ(grid().numberOfSections(), c.sections);
    }
    calendar->dataSource.reset();
    grid().reloadData();
    EXPECT_EQ(grid().numberOfSections(), 0) << "no data source";
}

// monthInfo keeps two numbers for each page: the column of day one, with Monday as 0, and the
// length of the month. Day one then sits at item `column`, and the first hidden place after the
// month at `column + days`: for June 2025 that is 6 + 30 = 36.
TEST_P(CalendarViewTest, placesDayOneInTheColumnOfItsWeekdayMondayFirst)
{
    show(FrequencyType::monthly, day("01-Jun-2025"), day("28-Feb-2026"));
    struct Case {
        char const* why;
        int section;
        int column;
        int days;
    };
    // Sections count from the start month: June is 0, so September is 3 and February of the next
    // year is 8.
    Case const cases[] = {
        { "1 June 2025 is a Sunday: last column", 0, 6, 30 },
        { "1 September 2025 is a Monday: first column", 3, 0, 30 },
        { "1 October 2025 is a Wednesday", 4, 2, 31 },
        { "February 2026 has 28 days and starts on a Sunday", 8, 6, 28 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        page(c.section);
        EXPECT_EQ(grid().numberOfItems(c.section), 42);
        // Checked before the lookups below, because operator[] would add an entry for a missing
        // page.
        ASSERT_TRUE(calendar->monthInfo.contains(c.section));
        EXPECT_EQ(calendar->monthInfo[c.section][0], c.column);
        EXPECT_EQ(calendar->monthInfo[c.section][1], c.days);
        auto* first = grid().cellForItem(ui::IndexPath(c.column, c.section));
        ASSERT_NE(first, nullptr);
        EXPECT_FALSE(first->isHidden());
        EXPECT_EQ(dynamic_cast<CalendarDayCell*>(first)->textLabel().text(), "1");
        // A month that starts on a Monday has no place before day one on its page.
        if (c.column > 0) {
            EXPECT_TRUE(grid().cellForItem(ui::IndexPath(c.column - 1, c.section))->isHidden()) << "before day 1";
        }
        EXPECT_TRUE(grid().cellForItem(ui::IndexPath(c.column + c.days, c.section))->isHidden()) << "after the last day";
    }
}

TEST_P(CalendarViewTest, dailyPlansOfferTheDaysFromTheStartToTheEnd)
{
    show(FrequencyType::daily, day("10-Mar-2025"), day("20-Mar-2025"));
    EXPECT_EQ(whiteDays(0), (std::vector { 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 }));
    EXPECT_TRUE(whiteDays(1).empty()) << "April is shown, all grey";

    // Each day is compared at its midnight: a start later in the day leaves its own day grey,
    // an end later in the day keeps its day white.
    using namespace std::chrono_literals;
    show(FrequencyType::daily, day("10-Mar-2025") + 14h + 30min, day("20-Mar-2025") + 9h);
    EXPECT_EQ(whiteDays(0), (std::vector { 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 }));

    // The 25th lies after the end and the 12th within the range, so the two together cover both
    // looks of a day.
    auto* grey = cellOfDay(0, 25);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->textLabel().textColor(), ui::Color::white());
    EXPECT_EQ(grey->pBackgroundView().backgroundColor(), ui::Color::white(208.0 / 255, 1));
    EXPECT_EQ(grey->textLabel().font().pointSize, 16);
    auto* white = cellOfDay(0, 12);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->textLabel().textColor(), ui::Color::black());
    EXPECT_EQ(white->pBackgroundView().backgroundColor(), ui::Color::white());
    EXPECT_EQ(white->textLabel().font(), (ui::Font { "Roboto-Regular", 14 }));
}

TEST_P(CalendarViewTest, weeklyPlansOfferTheirWeekdayWithinTheRange)
{
    // 1 March 2025 is a Saturday, so the first Wednesday is the 5th. April's Wednesdays fall after
    // the end and stay grey.
    show(FrequencyType::weekly, day("01-Mar-2025"), day("31-Mar-2025"), DayName::wednesday);
    EXPECT_EQ(whiteDays(0), (std::vector { 5, 12, 19, 26 }));
    EXPECT_TRUE(whiteDays(1).empty());

    // The 16th is both a Sunday and the end date, so the end itself is included; the 23rd and the
    // 30th are past it.
    show(FrequencyType::weekly, day("01-Mar-2025"), day("16-Mar-2025"), DayName::sunday);
    EXPECT_EQ(whiteDays(0), (std::vector { 2, 9, 16 }));
}

// For these frequencies the range decides only which months are shown. 10 to 20 March gives the
// pages of March and April, with all 31 and all 30 days white.
TEST_P(CalendarViewTest, otherFrequenciesOfferEveryDayShownAlsoOutsideTheRange)
{
    for (auto frequency : { FrequencyType::monthly, FrequencyType::quarterly, FrequencyType::halfYearly, FrequencyType::yearly, FrequencyType::none }) {
        SCOPED_TRACE(std::string(rawValue(frequency)));
        show(frequency, day("10-Mar-2025"), day("20-Mar-2025"));
        EXPECT_EQ(whiteDays(0), allDays(31));
        EXPECT_EQ(whiteDays(1), allDays(30));
    }
}

TEST_P(CalendarViewTest, marksTodayOnlyWithinTheRange)
{
    show(FrequencyType::monthly, day("15-Jan-2025"), day("30-Apr-2025"));
    ASSERT_TRUE(calendar->todayIndexPath);
    // The item counts days of the month from zero and leaves out the empty places before day one.
    // March 2025 starts in column 5, so the cell of the 10th is item 14 while this path says 9.
    EXPECT_EQ(*calendar->todayIndexPath, ui::IndexPath(9, 2)) << "10 March: the tenth day of the third page";
    auto* today = cellOfDay(2, 10);
    ASSERT_NE(today, nullptr);
    EXPECT_TRUE(today->isToday());
    EXPECT_FALSE(cellOfDay(2, 11)->isToday());

    // A new calendar, so no path to today can remain from the range before.
    auto later = std::make_shared<CalendarView>(ui::Rect { 0, 88, 375, 560 });
    range->start = day("01-Apr-2025");
    range->end = day("30-Jun-2025");
    later->dataSource = range;
    later->calendarView().reloadData();
    EXPECT_EQ(later->calendarView().numberOfSections(), 4);
    EXPECT_FALSE(later->todayIndexPath) << "today lies before the first month";
}

TEST_P(CalendarViewTest, tappingAWhiteDayReportsItsMidnightOnce)
{
    show(FrequencyType::daily, day("10-Mar-2025"), day("20-Mar-2025"));
    // Day d sits at item first + d - 1. March 2025 starts in column 5, so the 5th is item 9 and
    // the 15th is item 19.
    int first = calendar->monthInfo[0][0];
    EXPECT_FALSE(grid().tapItem(ui::IndexPath(first + 4, 0))) << "5 March is grey";
    EXPECT_TRUE(host->chosen.empty());

    ASSERT_TRUE(grid().tapItem(ui::IndexPath(first + 14, 0)));
    ASSERT_EQ(host->chosen.size(), 1U);
    EXPECT_EQ(host->chosen[0], day("15-Mar-2025"));
    auto* chosen = cellOfDay(0, 15);
    EXPECT_EQ(chosen->pBackgroundView().backgroundColor(), CalendarDayCell::selectionColor());
    EXPECT_EQ(chosen->textLabel().textColor(), ui::Color::white());

    // Only choosing a day is reported, so undoing the choice leaves the count at one.
    grid().tapItem(ui::IndexPath(first + 14, 0)); // a second tap deselects: nothing to report
    EXPECT_EQ(host->chosen.size(), 1U);
}

TEST_P(CalendarViewTest, pagingTitlesTheHeaderAndTellsTheHost)
{
    show(FrequencyType::monthly, day("15-Jan-2025"), day("10-Mar-2025"));
    // Nothing has been scrolled yet: showing the calendar is enough for a first report.
    ASSERT_FALSE(host->months.empty()) << "the first month's first cell tells the host";
    EXPECT_EQ(text(host->months.back()), "01-Jan-2025");
    EXPECT_EQ(calendar->headerView().monthLabel().text(), "January 2025");

    ASSERT_TRUE(grid().swipePage(+1, /*horizontal=*/true));
    clock.runUntilIdle();
    EXPECT_EQ(text(host->months.back()), "01-Feb-2025");
    EXPECT_EQ(calendar->headerView().monthLabel().text(), "February 2025");
    EXPECT_EQ(calendar->displayDate, host->months.back());

    // The position of a drag past the left edge, which lies before page 0.
    grid().setContentOffset({ -40, 0 });
    auto date = calendar->calculateDateBasedOnScrollViewPosition();
    ASSERT_TRUE(date);
    EXPECT_EQ(text(*date), "01-Jan-2025") << "a negative offset counts as the first month";
}

// The grid's 375 by 450 points are split into seven columns and six rows, so a place is 375 / 7
// wide and 75 high. Items run along a row first: 41 is row 5, column 6, and on page 2 it starts at
// 750 plus six widths, 375 down.
TEST_P(CalendarViewTest, laysMonthsOutAsPagesOfSevenBySix)
{
    show(FrequencyType::monthly, day("15-Jan-2025"), day("10-Mar-2025"));
    EXPECT_EQ(calendar->headerView().frame(), (ui::Rect { 0, 0, 375, 100 }));
    EXPECT_EQ(grid().frame(), (ui::Rect { 0, 100, 375, 450 }));
    double width = 375.0 / 7;
    EXPECT_EQ(grid().frameForItem(ui::IndexPath(0, 0)), (ui::Rect { 0, 0, width, 75 }));
    EXPECT_EQ(grid().frameForItem(ui::IndexPath(8, 1)), (ui::Rect { 375 + width, 75, width, 75 })) << "column 1, row 1 of page 1";
    EXPECT_EQ(grid().frameForItem(ui::IndexPath(41, 2)), (ui::Rect { 750 + 6 * width, 375, width, 75 }));
    EXPECT_EQ(grid().contentSize().width, 3 * 375) << "exactly one page a month";
    // The headings run in the same order as the columns, so "MO" must stand over column 0.
    auto const& weekdays = calendar->headerView().dayLabelContainerView().subviews();
    ASSERT_EQ(weekdays.size(), 7U);
    EXPECT_EQ(dynamic_cast<ui::Label&>(*weekdays.front()).text(), "MO");
    EXPECT_EQ(dynamic_cast<ui::Label&>(*weekdays.back()).text(), "SU");
}

// Here the frame is set only after the view exists, and reloadData is never called: setting the
// data source and letting queued work run must be enough. The grid ends up with the same frame as
// in a calendar built in code.
TEST_P(CalendarViewTest, fromASceneBuildsAtAwake)
{
    auto fromScene = ui::View::fromScene<CalendarView>("calendarView");
    fromScene->setFrame({ 0, 88, 375, 560 });
    range->start = day("01-Mar-2025");
    range->end = day("31-Mar-2025");
    fromScene->dataSource = range;
    clock.runUntilIdle();
    EXPECT_EQ(fromScene->calendarView().numberOfSections(), 2);
    EXPECT_EQ(fromScene->calendarView().frame(), (ui::Rect { 0, 100, 375, 450 }));
}

}
