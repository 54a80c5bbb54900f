// The STP target's dividend rule, and the day calendar's enabled days and report.
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Modules/CalendarView/View/CalendarDayCell.h"
#include "app/Modules/CalendarView/View/CalendarView.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/View/CustomCalendarViewDelegate.h"
#include "app/Modules/InitiateTransaction/STP/View/CalendarViewController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTargetSchemeViewModel.h"
#include "app/Helper/DateUtils.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "tests/support/CurrentValue.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Exercises two pieces of the STP screens. The target view model is bound, given a scheme and then
// its limits, and the options it publishes are compared with those it leaves in its model; the
// scheme alone must not make it valid. The day calendar is presented by an opener that records
// reported dates, and its cells are read for the enabled days and tapped through the driver. Both
// calendar tests share a window from 3 to 31 December 2026, and settle must run after presenting,
// tapping or cancelling, before the outcome is read.
TEST(STPTargetSchemeRuleTest, theLimitsDecideTheInvestmentAndDividendOptions)
{
    struct Case {
        char const* why;
        Dict limits;
        bool shown;
        bool reinvestEnabled;
        bool payoutEnabled;
        bool reinvest;
        bool payout;
        char const* investment;
        // The code left in the model: "Y" when reinvesting is chosen, "N" for payout, "Z" when the
        // investment option is not read as a dividend, and "" for a dividend scheme that allows
        // neither.
        char const* option;
    };
    Case const cases[] = {
        { "growth", { { "investmentOption", "GROWTH" } }, false, true, true, false, false, "GROWTH", "Z" },
        { "lower case reads as no option", { { "investmentOption", "dividend" } }, false, true, true, false, false, "", "Z" },
        { "dividend, both allowed when not said", { { "investmentOption", "DIVIDEND" } }, true, true, true, true, false, "DIVIDEND", "Y" },
        { "payout only", { { "investmentOption", "DIVIDEND" }, { "dividendReinvestmentApplicable", false } }, true, false, true, false,
            true, "DIVIDEND", "N" },
        { "neither", { { "investmentOption", "DIVIDEND" }, { "dividendReinvestmentApplicable", false }, { "dividendPayoutApplicable", false } },
            true, false, false, false, false, "DIVIDEND", "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // The saved "N" stands for payout, yet the case with both options allowed ends on "Y": the
        // limits replace the saved choice.
        STPTargetSchemeViewModel vm { STPTargetSchemeModel::fromDict(Dict { { "dividendOption", "N" } }) };
        rx::PublishSubject<rx::Unit> reinvest;
        rx::PublishSubject<rx::Unit> payout;
        // Neither tap subject fires in this test, so the choices checked below come from the
        // limits alone.
        vm.bind({ .schemeName = rx::Variable<std::string>(""), .reinvestTape = reinvest.asObservable(), .payoutTaps = payout.asObservable() });
        bool valid = false;
        rx::DisposeBag bag;
        // The bag is declared after the flag that the callback captures, so the subscription ends
        // before the flag goes away.
        vm.allFieldValid->subscribe([&](bool v) { valid = v; }).disposed(bag);
        SchemeModel scheme;
        scheme.schemeCode = "T1";
        scheme.schemeName = "Target Fund";
        vm.updateSchemeData(scheme);
        EXPECT_FALSE(valid) << "no limits yet";
        vm.validate(STPSchemeValidationViewModel { STPSchemeValidationModel::fromDict(c.limits) });
        EXPECT_EQ(test::currentValue(vm.dividendViewShowObservable), c.shown);
        EXPECT_EQ(test::currentValue(vm.dividendReinvestmentApplicable), c.reinvestEnabled);
        EXPECT_EQ(test::currentValue(vm.dividendPayoutApplicable), c.payoutEnabled);
        EXPECT_EQ(test::currentValue(vm.isReinvestObservable), c.reinvest);
        EXPECT_EQ(test::currentValue(vm.isPayoutObservable), c.payout);
        EXPECT_EQ(vm.targetSchemeModel().investmentOption, c.investment);
        EXPECT_EQ(vm.targetSchemeModel().dividendOption, c.option);
        EXPECT_TRUE(valid) << "Next follows the name, the code and the limits alone";
    }
}

class DayCalendarScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // Presents the calendar over the opener. The day matters to a weekly plan and is left empty
    // for a daily one; end selects the title and whether a chosen date is reported as an end or a
    // start.
    std::shared_ptr<CalendarViewController> open(FrequencyType frequency, std::optional<DayName> day, bool end)
    {
        showRoot(opener);
        settle();
        auto calendar = instantiate<CalendarViewController>(AppStoryboard::stpStory);
        DateUtils dates;
        calendar->infoToDisplayCalendar(frequency, day, dates.convertStringToDate("03-Dec-2026"),
            dates.convertStringToDate("31-Dec-2026"), end);
        // Set before presenting, so that a tap already has someone to report to.
        calendar->delegate = opener;
        opener->present(calendar, false);
        settle();
        return calendar;
    }

    /// The enabled days of the first month shown, by their numbers.
    static std::vector<int> enabledDays(CalendarViewController& calendar)
    {
        std::vector<int> days;
        auto& grid = calendar.calendarView->calendarView();
        // Six rows of seven days hold a month whatever weekday it starts on; section 0 is the
        // first month.
        for (int item = 0; item < 42; ++item) {
            auto* cell = dynamic_cast<CalendarDayCell*>(grid.cellForItem(ui::IndexPath(item, 0)));
            // The null test comes first because the cast gives null for a missing cell or one of
            // another class.
            if (cell && !cell->isHidden() && cell->isCellEnabled)
                days.push_back(std::stoi(*cell->textLabel().text()));
        }
        return days;
    }

    // Held by the fixture, so the recorded dates can still be read once the calendar is dismissed.
    std::shared_ptr<test::RecordingCalendarOpener> opener = std::make_shared<test::RecordingCalendarOpener>();
};

TEST_F(DayCalendarScreenTest, aWeeklyPlanOffersOnlyItsWeekdayAndReportsOnceDismissed)
{
    auto calendar = open(FrequencyType::weekly, DayName::wednesday, true);
    EXPECT_EQ(calendar->headerLabel->text(), "Select End Date");
    // The 2nd is a Wednesday as well, but it falls before the window opens.
    EXPECT_EQ(enabledDays(*calendar), (std::vector { 9, 16, 23, 30 })) << "Wednesdays of December 2026 from the 3rd";

    auto& grid = calendar->calendarView->calendarView();
    // Item 3 is the 3rd: inside the window but on the wrong weekday, so only the weekday rule can
    // refuse it.
    driver.selectItem(&grid, ui::IndexPath(3, 0));
    settle();
    EXPECT_TRUE(opener->ends.empty()) << "a Thursday reports nothing";
    EXPECT_NE(opener->presentedViewController(), nullptr);
    // 1 December 2026 is a Tuesday, in column 1 of a week starting on Monday: the 9th is item 9.
    ASSERT_TRUE(driver.selectItem(&grid, ui::IndexPath(9, 0)));
    settle();
    EXPECT_EQ(opener->presentedViewController(), nullptr);
    ASSERT_EQ(opener->ends.size(), 1U);
    EXPECT_EQ(DateUtils().convertDateToString(opener->ends[0]), "09-Dec-2026");
    // The date arrived as an end because the calendar was opened with end set to true; nothing may
    // reach the start list.
    EXPECT_TRUE(opener->starts.empty());
}

TEST_F(DayCalendarScreenTest, aDailyPlanOffersEveryDayOfItsWindowAndCancelReportsNothing)
{
    auto calendar = open(FrequencyType::daily, std::nullopt, false);
    EXPECT_EQ(calendar->headerLabel->text(), "Select Start Date");
    auto days = enabledDays(*calendar);
    // Guards front and back, which are undefined on an empty vector.
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.front(), 3);
    EXPECT_EQ(days.back(), 31);
    // With the first and last day this rules out gaps: 31 - 3 + 1 = 29.
    EXPECT_EQ(days.size(), 29U);
    calendar->cancelBtnTapped();
    settle();
    EXPECT_TRUE(opener->starts.empty());
    EXPECT_TRUE(opener->ends.empty());
}

}
