// The transfer-option rules of an STP: amount and instalment limits, the weekly instalment
// minimum, the date windows and the daily dates, in a zone east of Greenwich as at it.
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTransferOptionViewModel.h"

#include "app/Helper/DateUtils.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPSchemeValidationModel.h"
#include "platform/json/Dict.h"
#include "tests/support/CurrentValue.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/Recorder.h"
#include "tests/support/ValidationResultPrinter.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::ManualClockScope;

namespace {

// Plays the transfer-option page against its view model. Texts, choices and taps go in through
// TransferPage, dates through updateStartDate and updateEndDate, and the outcome is read from
// recorded validation results, published fields and transferOptionModel. A frequency is chosen
// before amounts and dates, because it decides which limits apply and a change of it clears what
// was entered. weeklyLimits supplies the default limits, which a test may replace midway. Each
// test runs once per zone with the clock held in March 2025, since the start windows count from
// today.
STPSchemeValidationModel weeklyLimits(std::string const& schemeType = "EQUITY")
{
    // The weekly minimum of 100 is set below the 500 that the amount test expects, so the fixed
    // minimum shows. No monthly instalment counts are given, which the monthly end window relies
    // on.
    return STPSchemeValidationModel::fromDict(Dict { { "weeklyMinAmt", 100 }, { "weeklyMaxAmt", 100000 }, { "weeklyAmtMultiples", 1 },
        { "weeklyMinInstallmentNumber", 6 }, { "weeklyMaxInstallmentNumber", 52 }, { "monMinAmt", 1000 }, { "monMaxAmt", 0 },
        { "monAmtMultiples", 100 }, { "dailyMinInstallmentNumber", 3 }, { "dailyMaxInstallmentNumber", 30 },
        { "schemeType", schemeType } });
}

/// The page's side of the view model: its fields' texts and buttons.
struct TransferPage {
    // A publish subject replays nothing, so a text counts only if it is sent after bind; the
    // variables further down hold a current value and start empty.
    rx::PublishSubject<std::string> amount;
    rx::PublishSubject<std::string> installment;
    rx::Variable<std::string> day { "" };
    rx::Variable<std::string> frequency { "" };
    rx::PublishSubject<rx::Unit> fixedTaps;
    rx::PublishSubject<rx::Unit> appreciationTaps;
};

class STPTransferOptionRulesTest : public ::testing::TestWithParam<char const*> {
protected:
    // Limits come first, then bind, then the recorders. They subscribe before a test sends
    // anything, so values().back() is the answer to the latest input.
    STPTransferOptionRulesTest()
    {
        vm.schemeValidationModel = weeklyLimits();
        vm.bind({ .amount = page.amount.asObservable(),
            .installment = page.installment.asObservable(),
            .selectedDay = page.day,
            .frequency = page.frequency,
            .fixedAmountTapes = page.fixedTaps.asObservable(),
            .capitalAppreciationTapes = page.appreciationTaps.asObservable() });
        amounts.emplace(*vm.validatedAmountObservable);
        counts.emplace(*vm.validatedInstallmentObservable);
        complete.emplace(*vm.allFieldValidObservable);
    }

    // The text must be a readable date, because the result is dereferenced without a check.
    static dispatch::Time date(std::string const& text) { return *DateUtils().convertStringToDate(text); }
    static std::string text(std::optional<dispatch::Time> time) { return DateUtils().convertDateToString(time).value_or("none"); }

    // Declared before the view model, so that the time and zone are already in force when it is
    // built. 10:00 UTC is 15:30 in Kolkata, so today is 5 March in both zones.
    ManualClockScope clock { ManualClockScope::utc(2025, 3, 5, 10), GetParam() };
    STPTransferOptionViewModel vm { std::nullopt, TransactType::stp };
    TransferPage page;
    // Optional because a recorder needs its observable when it is built, and the constructor body
    // supplies that only after bind.
    std::optional<Recorder<ValidationResult>> amounts;
    std::optional<Recorder<ValidationResult>> counts;
    std::optional<Recorder<bool>> complete;
};

// Midnight in Kolkata is 18:30 of the previous day in UTC, so a date worked out in the wrong zone
// would come out a day off.
INSTANTIATE_TEST_SUITE_P(Zones, STPTransferOptionRulesTest, ::testing::Values("UTC", "Asia/Kolkata"));

TEST_P(STPTransferOptionRulesTest, weeklyAmountsHaveAFixedMinimumAndTheSchemesMaximumAndMultiple)
{
    page.frequency.setValue("Weekly");
    struct Case {
        char const* text;
        ValidationResult expected;
    };
    // 400 is above the scheme's own minimum of 100 and is still refused. The order matters too:
    // "500" is the only accepted text, and the refused and empty ones after it must not disturb
    // the model.
    Case const cases[] = {
        { "400", ValidationResult::failed("Minimum amount should be ₹ 500.0") },
        { "100001", ValidationResult::failed("Maximum amount should be ₹ 100000.0") },
        { "500", ValidationResult::success() },
        { "10 00", ValidationResult::failed("Spaces are not allowed") },
        { "1k", ValidationResult::failed("Only numbers are allowed") },
        { "1,000", ValidationResult::failed("Only numbers are allowed") },
        { "", ValidationResult::empty() },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        page.amount.onNext(c.text);
        EXPECT_EQ(amounts->values().back(), c.expected);
        // The published text is emptied on a refusal, unlike the amount in the model.
        EXPECT_EQ(vm.amount.value(), c.expected.isValid() ? c.text : "");
    }
    EXPECT_EQ(vm.transferOptionModel.amount, 500.0) << "a refused text leaves the last accepted amount";

    // The same record with another scheme type: its multiple of 1 gives way to 500. So 750, which
    // is over the minimum, fails, and 1000, twice 500, passes. No new bind is needed for the
    // changed limits.
    vm.schemeValidationModel = weeklyLimits("ELSS");
    page.amount.onNext("750");
    EXPECT_EQ(amounts->values().back(), ValidationResult::failed("Amount should be multiple of 500.0"));
    page.amount.onNext("1000");
    EXPECT_EQ(amounts->values().back(), ValidationResult::success());
}

TEST_P(STPTransferOptionRulesTest, anAmountThatIsNoNumberNeverCompletesThePage)
{
    // Without limits only the number check can refuse "1,000", and with both dates set first, the
    // amount alone decides whether the page is complete.
    vm.schemeValidationModel = STPSchemeValidationModel {};
    page.frequency.setValue("Monthly");
    vm.updateStartDate(date("15-Mar-2025"));
    vm.updateEndDate(date("15-Sep-2025"));
    page.amount.onNext("1,000");
    EXPECT_FALSE(amounts->values().back().isValid());
    EXPECT_FALSE(complete->values().back());
    page.amount.onNext("1000");
    EXPECT_TRUE(complete->values().back());
}

TEST_P(STPTransferOptionRulesTest, aWeeklyPlanRecordsItsWeekdayAndNeedsSixOrTwelveTransfers)
{
    page.frequency.setValue("Weekly");
    page.day.setValue("Monday");
    vm.updateStartDate(date("06-Jan-2025"));
    EXPECT_EQ(vm.transferOptionModel.stpDay, "2");
    EXPECT_EQ(vm.transferOptionModel.frequency, "OW");

    // From 6 January to 10 February is 35 days, five weekly steps and so six transfers counting
    // both ends. That is too few for 999, which needs twelve, and just enough for 1000.
    page.amount.onNext("999");
    vm.updateEndDate(date("10-Feb-2025"));
    EXPECT_EQ(vm.endDateErrorMessage.value(), ValidationResult::failed("Number of installment should be 12"));
    EXPECT_EQ(vm.endDate.value(), "");

    page.amount.onNext("1000");
    vm.updateEndDate(date("10-Feb-2025"));
    EXPECT_EQ(vm.endDateErrorMessage.value(), ValidationResult::success());
    EXPECT_EQ(vm.transferOptionModel.endDate, "10-Feb-2025");
    EXPECT_TRUE(complete->values().back());

    // Both amounts are at or above 1000, yet the end date is dropped all the same.
    page.amount.onNext("2000");
    EXPECT_EQ(vm.endDate.value(), "") << "the weekly end depends on the amount and is chosen again";
    EXPECT_FALSE(complete->values().back());
}

TEST_P(STPTransferOptionRulesTest, startWindowsCountFromTodayInTheDevicesZone)
{
    page.frequency.setValue("Weekly");
    page.day.setValue("Monday");
    auto weekly = vm.startDateBasedOnValidation();
    // 5 March 2025 is a Wednesday, so the window runs from the next Monday to the one after it.
    EXPECT_EQ(text(weekly.minimumDate), "10-Mar-2025");
    EXPECT_EQ(text(weekly.maximumDate), "17-Mar-2025");

    page.frequency.setValue("Monthly");
    auto monthly = vm.startDateBasedOnValidation();
    // These are 10 and 90 days after 5 March.
    EXPECT_EQ(text(monthly.minimumDate), "15-Mar-2025");
    EXPECT_EQ(text(monthly.maximumDate), "03-Jun-2025");

    vm.updateStartDate(date("15-Mar-2025"));
    // For a monthly plan the day is taken from the start date, not from a chosen weekday.
    EXPECT_EQ(vm.transferOptionModel.stpDay, "15");
    auto end = vm.endDateBasedOnValidation();
    EXPECT_EQ(text(end.minimumDate), "15-Mar-2025") << "no monthly minimum count: one step less than one";
    EXPECT_EQ(text(end.maximumDate), "31-Dec-2036") << "no monthly maximum count";
}

TEST_P(STPTransferOptionRulesTest, aDailyCountSetsTheDatesWithinItsLimitsAndThePlansLatestEnd)
{
    // Takes over from the fixture's clock for this test: with today on 1 March the plan starts on
    // the 4th, three days later.
    ManualClockScope firstOfMarch { ManualClockScope::utc(2025, 3, 1, 10), GetParam() };
    page.frequency.setValue("Daily");
    page.amount.onNext("500");
    page.installment.onNext("4");
    EXPECT_EQ(counts->values().back(), ValidationResult::success());
    EXPECT_EQ(vm.transferOptionModel.startDate, "04-Mar-2025");
    // The count is added to the start date: 4 March plus 4 days is 8 March.
    EXPECT_EQ(vm.transferOptionModel.endDate, "08-Mar-2025");
    EXPECT_EQ(vm.transferOptionModel.stpDay, "4");
    EXPECT_EQ(vm.transferOptionModel.noOfInstallments, 4);
    EXPECT_TRUE(complete->values().back());

    struct Case {
        char const* text;
        ValidationResult expected;
    };
    // 31 and 2 lie just outside the range of 3 to 30. The long run of nines does not fit a 64-bit
    // integer and must still be answered as too many.
    Case const refused[] = {
        { "31", ValidationResult::failed("Maximum Installment should not be more than 30") },
        { "2", ValidationResult::failed("Minimum Installment should be 3") },
        { "99999999999999999999", ValidationResult::failed("Maximum Installment should not be more than 30") },
    };
    for (auto const& c : refused) {
        SCOPED_TRACE(c.text);
        page.installment.onNext(c.text);
        EXPECT_EQ(counts->values().back(), c.expected);
        // A refused count is emptied, and the page is no longer complete although the dates had
        // been set before.
        EXPECT_EQ(vm.noOfInstallments.value(), "");
        EXPECT_FALSE(complete->values().back());
    }

    // Without count limits the plan's latest end is the only bound left, so the maximum in the
    // message below is worked out from the dates.
    auto open = STPSchemeValidationModel {};
    vm.schemeValidationModel = open;
    page.installment.onNext("1.5");
    EXPECT_FALSE(counts->values().back().isValid()) << "no whole number, no dates";
    EXPECT_FALSE(complete->values().back());
    // From 04-Mar-2025 the last transfer may fall on 31-Dec-2036: 4320 days later.
    page.installment.onNext("4321");
    EXPECT_EQ(counts->values().back(), ValidationResult::failed("Maximum Installment should not be more than 4320"));
    page.installment.onNext("4320");
    EXPECT_EQ(vm.transferOptionModel.endDate, "31-Dec-2036");
}

TEST_P(STPTransferOptionRulesTest, whatThePageEmptiesIsEmptiedInTheModelToo)
{
    page.frequency.setValue("Weekly");
    page.day.setValue("Monday");
    page.amount.onNext("1000");
    vm.updateStartDate(date("10-Mar-2025"));
    vm.updateEndDate(date("21-Apr-2025"));
    // Proves the page was complete, so that the later false is a result of the changes in between.
    ASSERT_TRUE(complete->values().back());

    // A new start invalidates the end chosen for the old one, in the field and in the model alike.
    vm.updateStartDate(date("17-Mar-2025"));
    EXPECT_EQ(vm.endDate.value(), "");
    EXPECT_FALSE(vm.transferOptionModel.endDate);
    // Puts an end date back, so that the change of weekday below has both dates to clear.
    vm.updateEndDate(date("28-Apr-2025"));

    page.day.setValue("Tuesday");
    EXPECT_EQ(vm.startDate.value(), "");
    EXPECT_FALSE(vm.transferOptionModel.startDate);
    EXPECT_FALSE(vm.transferOptionModel.endDate);
    EXPECT_FALSE(complete->values().back());

    // A change of frequency goes further than a change of weekday and clears the amount as well.
    page.frequency.setValue("Monthly");
    EXPECT_EQ(vm.amount.value(), "");
    EXPECT_FALSE(vm.transferOptionModel.amount);
    EXPECT_EQ(vm.transferOptionModel.frequency, "OM");
}

TEST_P(STPTransferOptionRulesTest, theTypeDecidesTheFrequenciesAndACapitalAppreciationAmount)
{
    EXPECT_EQ(vm.frequencyDataSource().size(), 4U);
    Recorder<bool> appreciation(*vm.capitalAppreciationObservable); // as the page listens
    page.appreciationTaps.onNext(rx::Unit {});
    page.appreciationTaps.onNext(rx::Unit {});
    // Two values for two taps also show that subscribing delivers nothing by itself.
    EXPECT_EQ(appreciation.values(), (std::vector { true, true })) << "a tap on the chosen type changes nothing but still answers";
    EXPECT_EQ(vm.transferOptionModel.stpType, "V");
    EXPECT_EQ(vm.frequencyDataSource(), (std::vector { FrequencyType::monthly, FrequencyType::quarterly }));
    page.frequency.setValue("Quarterly");
    // No text was sent: the view model fills in the amount itself once a frequency is chosen, and
    // locks the field.
    EXPECT_EQ(vm.amount.value(), "0.01");
    EXPECT_EQ(vm.transferOptionModel.amount, 0.01);
    EXPECT_FALSE(test::currentValue(vm.amountFieldEnabled));

    // The saved "V" is replaced by "T" as soon as the flex view model is built, before any bind.
    STPTransferOptionViewModel flex { STPTransferOptionModel::fromDict(Dict { { "stpType", "V" } }), TransactType::flexSTP };
    EXPECT_EQ(flex.transferOptionModel.stpType, "T");
    EXPECT_TRUE(test::currentValue(flex.isFixedAmount));
}

}
