/*
 * Drives the month and year picker as a user would and checks which months it offers, which years
 * it lists and what it reports back. Each test sets a plan day, a frequency and a date window,
 * presents the picker from a recording opener, and reads the result from the cells on screen or
 * from the dates the opener received. The picker must be configured before it is presented, and
 * the earlier one closed before the next is opened. Every test runs in two time zones, with dates
 * read in the zone under test.
 */
#include "app/Modules/InitiateTransaction/Common/View/CustomCalendarViewController.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/TitleLabel.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Modules/InitiateTransaction/Common/View/CalendarCollectionViewCell.h"
#include "app/Modules/InitiateTransaction/Common/View/CustomCalendarViewDelegate.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace plenwick;
using test::ManualClockScope;
using namespace std::chrono_literals;

namespace {

// The range of dates a picker is given, not to be confused with `ui::Window`. The dates stay as
// text until `day` reads them, so that they are read in the zone of the running test.
struct Window {
    std::optional<std::string> minimum; // "dd-MMM-yyyy", plus a time of day
    // Added to midnight of the minimum, for a window that starts part of the way through a day.
    std::chrono::minutes minimumTime { 0 };
    std::optional<std::string> maximum;
};

// Calendar results must not depend on the zone: the same months east of Greenwich and at it.
class MonthYearPicker : public ::testing::TestWithParam<char const*> {
protected:
    // The storyboards are registered before `open` instantiates from one, and the opener is on
    // screen before it presents anything.
    MonthYearPicker()
    {
        registerAllStoryboards();
        window.setRootViewController(opener);
        window.makeKeyAndVisible();
        driver.settle();
    }

    // Declared first so that the zone is in force before any other member is built, and until they
    // are all destroyed. The driver follows the window it refers to for the same reason.
    ManualClockScope clock { ManualClockScope::utc(2025, 1, 2, 6), GetParam() };
    ui::Window window;
    ui::testing::Driver driver { window };
    std::shared_ptr<test::RecordingCalendarOpener> opener = std::make_shared<test::RecordingCalendarOpener>();
    std::shared_ptr<CustomCalendarViewController> picker;

    // Midnight of the day in the current zone. No text gives no date, and so does a text that is
    // not a real date.
    static std::optional<dispatch::Time> day(std::optional<std::string> const& text)
    {
        return text ? DateFormatter("dd-MMM-yyyy").dateFrom(*text) : std::nullopt;
    }

    /// What an opener does: take the screen from the STP storyboard, set it up, present it.
    void open(bool isStartDate, FrequencyType frequency, std::string selectedDay, Window const& range)
    {
        picker = instantiate<CustomCalendarViewController>(AppStoryboard::stpStory);
        ASSERT_NE(picker, nullptr);
        picker->selectedDay = std::move(selectedDay);
        picker->isStartDate = isStartDate;
        picker->frequencyType = frequency;
        picker->delegate = opener;
        // An absent minimum is left unset, because there is no date to add the time to. The
        // maximum takes no time, so it can be assigned as it is, absent or not.
        if (auto minimum = day(range.minimum))
            picker->minimumDate = *minimum + range.minimumTime;
        picker->maximumDate = day(range.maximum);
        opener->present(picker, true);
        driver.settle();
    }

    // Reads the offer from the cells' colours, so it tests what the user sees. Near-black on white
    // counts as offered and white text as greyed out. Any other mix, or a missing cell, returns a
    // message that matches no expected list. Each month adds a trailing space, which the expected
    // texts carry too.
    std::string offeredMonths()
    {
        std::string months;
        for (int index = 0; index < 12; ++index) {
            auto* cell = dynamic_cast<CalendarCollectionViewCell*>(picker->collectionView->cellForItem(ui::IndexPath(index, 0)));
            if (!cell)
                return "(month " + std::to_string(index) + " not shown)";
            if (cell->titleLabel->textColor() == AppColors::nearBlack && cell->bgView->backgroundColor() == ui::Color::white())
                months += picker->dataSource[static_cast<size_t>(index)].month + " ";
            else if (cell->titleLabel->textColor() != ui::Color::white())
                return "(month " + std::to_string(index) + " neither offered nor grey)";
        }
        return months;
    }

    // Gives false when the month takes no tap, as with a greyed one. The index counts from 0, so 2
    // is March.
    bool tapMonth(int index) { return driver.selectItem(picker->collectionView, ui::IndexPath(index, 0)); }
};

INSTANTIATE_TEST_SUITE_P(Zones, MonthYearPicker, ::testing::Values("Asia/Kolkata", "UTC"));

TEST_P(MonthYearPicker, offersTheMonthsWhosePlanDayFitsTheWindowAndThePeriod)
{
    // The 14:30 start decides January: the plan's day counts from 00:00, so 10 January falls
    // before the minimum and is not offered.
    Window const year2025 { "10-Jan-2025", 14h + 30min, "31-Dec-2025" };
    struct Case {
        char const* why;
        bool isStartDate;
        FrequencyType frequency;
        char const* selectedDay;
        Window range;
        char const* offered;
    };
    // The end-date cases count whole months from the minimum. From 10 January 14:30, 10 February
    // 00:00 is not yet one month, so it counts as 0 and suits a quarterly plan. 10 April counts as
    // 2 and is left out, while 10 May counts as 3 and is offered. The half-yearly window starts at
    // 00:00, so there January itself counts as 0 and July as 6.
    Case const cases[] = {
        { "start: 00:00 of 10 January is before the minimum", true, FrequencyType::monthly, "10", year2025,
            "Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec " },
        { "start dates test no period whatever the frequency", true, FrequencyType::quarterly, "10", year2025,
            "Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec " },
        { "quarterly end: 0, 3, 6 and 9 whole months after the minimum", false, FrequencyType::quarterly, "10", year2025,
            "Feb May Aug Nov " },
        { "monthly end: every month in the window", false, FrequencyType::monthly, "10", year2025,
            "Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec " },
        { "half-yearly end", false, FrequencyType::halfYearly, "5", { "05-Jan-2025", 0min, "31-Dec-2025" }, "Jan Jul " },
        { "daily end: no test, every month", false, FrequencyType::daily, "10", year2025,
            "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec " },
        { "day 31 is no date in a 30-day month or February", true, FrequencyType::monthly, "31", { "01-Jan-2025", 0min, "31-Dec-2025" },
            "Jan Mar May Jul Aug Oct Dec " },
        { "a single-digit day reads", true, FrequencyType::monthly, "5", { "01-Mar-2025", 0min, "30-Jun-2025" }, "Mar Apr May Jun " },
        { "no minimum: nothing can be offered", true, FrequencyType::monthly, "10", { std::nullopt, 0min, "31-Dec-2025" }, "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        open(c.isStartDate, c.frequency, c.selectedDay, c.range);
        EXPECT_EQ(offeredMonths(), c.offered);
        // Closed before the next round, since the same opener presents every picker.
        picker->dismiss(false);
        driver.settle();
    }
}

TEST_P(MonthYearPicker, listsTheWindowsYearsAndOpensOnTheFirst)
{
    // With a yearly period and a start at 00:00 on 5 January, each year offers just January: 0
    // months on in 2025, 12 in 2026.
    open(false, FrequencyType::yearly, "5", { "05-Jan-2025", 0min, "31-Dec-2030" });
    EXPECT_EQ(picker->yearDataSource, (std::vector<std::string> { "2025", "2026", "2027", "2028", "2029", "2030" }));
    EXPECT_EQ(picker->yearLabel->text(), "2025");
    EXPECT_FALSE(picker->previousButton->isEnabled());
    EXPECT_TRUE(picker->nextButton->isEnabled());
    EXPECT_EQ(offeredMonths(), "Jan ");

    ASSERT_TRUE(driver.tap(picker->nextButton));
    EXPECT_EQ(picker->yearLabel->text(), "2026");
    EXPECT_TRUE(picker->previousButton->isEnabled());
    EXPECT_EQ(offeredMonths(), "Jan ") << "twelve whole months later";
    // Four more steps from 2026 reach 2030, the last year of the window, where the next arrow must
    // switch off.
    for (int i = 0; i < 4; ++i)
        driver.tap(picker->nextButton);
    EXPECT_EQ(picker->yearLabel->text(), "2030");
    EXPECT_FALSE(picker->nextButton->isEnabled());
    EXPECT_FALSE(driver.tap(picker->nextButton)) << "a disabled arrow takes no tap";
    ASSERT_TRUE(driver.tap(picker->previousButton));
    EXPECT_EQ(picker->yearLabel->text(), "2029");
    picker->dismiss(false);
    driver.settle();

    // A window inside a single year leaves neither arrow anywhere to go.
    open(true, FrequencyType::monthly, "5", { "05-Mar-2025", 0min, "31-Oct-2025" });
    EXPECT_EQ(picker->yearDataSource, (std::vector<std::string> { "2025" }));
    EXPECT_FALSE(picker->previousButton->isEnabled());
    EXPECT_FALSE(picker->nextButton->isEnabled());
}

TEST_P(MonthYearPicker, firstMonthOfAWindowStartingOnANewYearsDayIsOffered)
{
    // Read and compared in the device's zone, 1 January stays in its own year.
    open(true, FrequencyType::monthly, "1", { "01-Jan-2026", 0min, "01-Jun-2026" });
    // In Kolkata, midnight on 1 January 2026 is still 18:30 on 31 December 2025 in UTC. Taking the
    // year in UTC would list 2025 as well.
    EXPECT_EQ(picker->yearDataSource, (std::vector<std::string> { "2026" }));
    EXPECT_EQ(offeredMonths(), "Jan Feb Mar Apr May Jun ");
}

TEST_P(MonthYearPicker, choosingAnOfferedMonthReportsItsDayAndCloses)
{
    // The entry is in place while the picker opens and removed straight after, before any check
    // can end the test and leave it behind for others. The header keeps the text it was given on
    // opening.
    store::LocalizationTable::main().setEntries({ { "Select Start Month/Year", "[Select Start Month/Year]" } });
    open(true, FrequencyType::monthly, "10", { "10-Jan-2025", 14h + 30min, "31-Dec-2025" });
    store::LocalizationTable::main().setEntries({});
    EXPECT_EQ(picker->headerLabel->text(), "[Select Start Month/Year]");

    // A refused tap must neither report a date nor close the picker.
    EXPECT_FALSE(tapMonth(0)) << "January is grey";
    EXPECT_TRUE(opener->starts.empty());
    EXPECT_EQ(opener->presentedViewController(), picker.get());

    ASSERT_TRUE(tapMonth(2));
    ASSERT_EQ(opener->starts.size(), 1U);
    // The report is midnight of the chosen day; the minimum's 14:30 does not carry over into it.
    EXPECT_EQ(opener->starts[0], day("10-Mar-2025")) << "00:00 device time of the plan's day";
    EXPECT_TRUE(opener->ends.empty());
    EXPECT_EQ(opener->presentedViewController(), nullptr);
}

TEST_P(MonthYearPicker, endDatesWithoutTheTestMayReportNoDateAndCancelReportsNothing)
{
    // A weekly end date skips the month test, so April stays on offer with day 31. Choosing it
    // still calls the opener, with no date in place of one, so whoever receives an end date has to
    // handle its absence.
    open(false, FrequencyType::weekly, "31", { "01-Jan-2025", 0min, "31-Dec-2025" });
    EXPECT_EQ(picker->headerLabel->text(), "Select End Month/Year");
    ASSERT_TRUE(tapMonth(3)) << "April is offered: the month test does not apply";
    ASSERT_EQ(opener->ends.size(), 1U);
    EXPECT_EQ(opener->ends[0], std::nullopt) << "31 April does not read";

    open(false, FrequencyType::monthly, "10", { "01-Jan-2025", 0min, "31-Dec-2025" });
    ASSERT_TRUE(driver.tap("cancelButton"));
    // The opener still holds the one report from the first half, so an unchanged count shows that
    // cancelling added none.
    EXPECT_EQ(opener->ends.size(), 1U);
    EXPECT_EQ(opener->presentedViewController(), nullptr);
}

}
