// The withdrawal-option rules of an SWP: the offered frequencies, capital appreciation, the
// amount limits, the date windows (in a zone east of Greenwich as at it) and what each choice
// empties.
#include "app/Modules/InitiateTransaction/SWP/ViewModel/SWPTransferOptionViewModel.h"

#include "app/Helper/DateUtils.h"
#include "app/Modules/InitiateTransaction/SWP/DataController/MakeSWPTransactionAPI.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPRequestModel.h"
#include "platform/json/Dict.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/Recorder.h"
#include "tests/support/RunUntil.h"
#include "tests/support/ValidationResultPrinter.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::ManualClockScope;

namespace {

/// Answers the limits request with the given reply at once.
class LimitsAPI : public MakeSWPTransactionAPI {
public:
    explicit LimitsAPI(SWPSchemeValidationReply reply)
        : reply_(std::move(reply))
    {
    }
    // The code is noted when the method is called, not when the result is subscribed to. The reply
    // is then emitted and completed at once to each subscriber.
    rx::Observable<SWPSchemeValidationReply> schemeValidation(std::string const& schemeCode, TransactType) override
    {
        codes.push_back(schemeCode);
        return rx::just(reply_);
    }
    // Saving and approving play no part in these rules, so both return streams that neither emit
    // nor complete.
    rx::Observable<SaveSWPReply> saveSWPTransaction(SWPRequestModel const&) override { return rx::Observable<SaveSWPReply>::never(); }
    rx::Observable<ApproveSWPReply> approveSWPTransaction(SWPRequestModel const&) override
    {
        return rx::Observable<ApproveSWPReply>::never();
    }
    std::vector<std::string> codes;

private:
    SWPSchemeValidationReply reply_;
};

// Sets only the monthly fields, so the other frequencies stay without limits. The tests count with
// these numbers: at least 1000, in steps of 100, over 6 to 12 instalments.
SWPSchemeValidationModel monthlyWithdrawalLimits()
{
    return SWPSchemeValidationModel::fromDict(Dict { { "monMinAmt", 1000 }, { "monAmtMultiples", 100 }, { "monMinInstallmentNumber", 6 },
        { "monMaxInstallmentNumber", 12 }, { "investmentOption", "GROWTH" } });
}

// Plays the page's side of the binding. The subjects pass on only what is sent after binding, as
// typing and taps do, while the variables also hold a current value that a new subscriber
// receives.
struct WithdrawalPage {
    rx::PublishSubject<std::string> amount;
    rx::Variable<std::string> day { "" };
    rx::Variable<std::string> frequency { "" };
    rx::PublishSubject<rx::Unit> fixedTaps;
    rx::PublishSubject<rx::Unit> appreciationTaps;
};

// The parameter is the name of the device's time zone.
class SWPTransferOptionRulesTest : public ::testing::TestWithParam<char const*> {
protected:
    // Binding has to come first, because the four result streams are read from the view model only
    // afterwards. The recorders then see everything from the first input on.
    SWPTransferOptionRulesTest()
    {
        vm.bind({ .amount = page.amount.asObservable(),
            .selectedDay = page.day,
            .frequency = page.frequency,
            .fixedAmountTapes = page.fixedTaps.asObservable(),
            .capitalAppreciationTapes = page.appreciationTaps.asObservable() });
        amounts.emplace(*vm.validatedAmountObservable);
        complete.emplace(*vm.allFieldValidObservable);
        fixedTaps.emplace(*vm.fixedAmountObservable);
        appreciationTaps.emplace(*vm.capitalAppreciationObservable);
    }

    // Sends the limits in through the view model's own request, so whatever it does on receiving
    // them happens here too. Completion arrives by way of the main queue, which therefore has to
    // be run.
    void receiveLimits(SWPSchemeValidationModel limits)
    {
        auto api = std::make_shared<LimitsAPI>(SWPSchemeValidationReply { true, "OK", limits });
        Recorder<SWPLimitsReply> replies(vm.schemeValidations(api, TransactType::swp, "S9"));
        ASSERT_TRUE(test::runMainQueueUntil([&] { return replies.completed(); }));
    }

    static dispatch::Time date(std::string const& text) { return *DateUtils().convertStringToDate(text); }
    static std::string text(std::optional<dispatch::Time> time) { return DateUtils().convertDateToString(time).value_or("none"); }

    // Declared before the view model, so the fixed time and zone are in place while it is built
    // and outlive it. 10:00 UTC on 5 January is 15:30 in Kolkata, the same calendar day, which is
    // why both zones expect the same dates.
    ManualClockScope clock { ManualClockScope::utc(2025, 1, 5, 10), GetParam() };
    SWPTransferOptionViewModel vm { std::nullopt };
    WithdrawalPage page;
    // Optional because the streams to record exist only once the constructor has bound the view
    // model.
    std::optional<Recorder<ValidationResult>> amounts;
    std::optional<Recorder<bool>> complete;
    std::optional<Recorder<bool>> fixedTaps;
    std::optional<Recorder<bool>> appreciationTaps;
};

INSTANTIATE_TEST_SUITE_P(Zones, SWPTransferOptionRulesTest, ::testing::Values("UTC", "Asia/Kolkata"));

TEST_P(SWPTransferOptionRulesTest, amountsFollowTheFrequencysLimits)
{
    receiveLimits(monthlyWithdrawalLimits());
    page.frequency.setValue("Monthly");
    struct Case {
        char const* text;
        ValidationResult expected;
    };
    // 950 is under the minimum of 1000; 1050 passes that but leaves 50 over when divided by 100. A
    // space has its own message, a grouping comma counts as a non-number, and empty text is
    // neither success nor failure. The valid 1100 must stay last, because the checks after the
    // loop read what it left behind.
    Case const cases[] = {
        { "950", ValidationResult::failed("Minimum amount should be ₹ 1000.0") },
        { "1050", ValidationResult::failed("Amount should be multiple of 100.0") },
        { "10 00", ValidationResult::failed("Spaces are not allowed") },
        { "1k", ValidationResult::failed("Only numbers are allowed") },
        { "1,100", ValidationResult::failed("Only numbers are allowed") },
        { "", ValidationResult::empty() },
        { "1100", ValidationResult::success() },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        page.amount.onNext(c.text);
        EXPECT_EQ(amounts->values().back(), c.expected);
    }
    EXPECT_EQ(vm.amount.value(), "1100");
    EXPECT_EQ(vm.transferOptionModel.amount, 1100.0);
    EXPECT_EQ(vm.spelledOut.value(), "One Thousand One Hundred Rupees Only");
}

TEST_P(SWPTransferOptionRulesTest, capitalAppreciationOffersItsFrequenciesAndWithdrawsThreeHundred)
{
    // Asks for the list afresh on each call, since the offered frequencies change with the chosen
    // type.
    auto names = [&] {
        std::vector<std::string> shown;
        for (auto frequency : vm.frequencyDataSource())
            shown.emplace_back(frequencyName(frequency));
        return shown;
    };
    EXPECT_EQ(names(), (std::vector<std::string> { "Monthly", "Quarterly", "Half Yearly" }));
    page.appreciationTaps.onNext({});
    page.appreciationTaps.onNext({});
    EXPECT_EQ(appreciationTaps->values().size(), 2U) << "a tap on the chosen type still answers";
    // Monthly is gone and Yearly has come in, so the same picker row now means another frequency.
    EXPECT_EQ(names(), (std::vector<std::string> { "Quarterly", "Half Yearly", "Yearly" }));
    EXPECT_EQ(vm.transferOptionModel.swpType, "V");
    // No amount is typed here: with capital appreciation the view model supplies 300 itself and
    // locks the field. The model stores the frequency as its one-letter code, while the page shows
    // the full name.
    page.frequency.setValue("Quarterly");
    EXPECT_EQ(vm.amount.value(), "300");
    EXPECT_EQ(vm.transferOptionModel.amount, 300.0);
    EXPECT_EQ(vm.transferOptionModel.frequency, "Q");
    EXPECT_FALSE(vm.amountFieldEnabled.value());

    // Going back must clear the 300 from both the field and the model, or it would pass for an
    // amount the person typed. The frequency goes too, because the two types offer different
    // lists.
    page.fixedTaps.onNext({});
    EXPECT_EQ(vm.amount.value(), "") << "a fixed amount is typed anew";
    EXPECT_FALSE(vm.transferOptionModel.amount);
    EXPECT_EQ(vm.selectedFrequency.value(), "");
    EXPECT_EQ(vm.transferOptionModel.swpType, "F");
}

TEST_P(SWPTransferOptionRulesTest, dateWindowsCountFromTodayInTheDevicesZone)
{
    page.frequency.setValue("Monthly");
    // From 5 January the window opens ten days later, on the 15th, and closes four months later,
    // on 5 May.
    auto start = vm.startDateBasedOnValidation();
    EXPECT_EQ(text(start.minimumDate), "15-Jan-2025");
    EXPECT_EQ(text(start.maximumDate), "05-May-2025");

    auto noLimits = vm.endDateBasedOnValidation();
    EXPECT_EQ(noLimits.minimumDate, noLimits.maximumDate) << "without limits no end can be chosen";

    receiveLimits(monthlyWithdrawalLimits());
    // The day is set before the start date, because changing the day empties a start date already
    // chosen.
    page.day.setValue("10");
    vm.updateStartDate(date("10-Mar-2025"));
    // The start date counts as the first instalment. Six monthly ones from 10 March end on 10
    // August, five months on, and twelve end on 10 February, eleven months on.
    auto end = vm.endDateBasedOnValidation();
    EXPECT_EQ(text(end.minimumDate), "10-Aug-2025");
    EXPECT_EQ(text(end.maximumDate), "10-Feb-2026");
    EXPECT_EQ(vm.transferOptionModel.swpDay, "10");

    // These limits replace the monthly ones. Two half-yearly instalments from 10 April end on 10
    // October, again counting the first, and with no maximum count the window runs to a fixed last
    // date.
    receiveLimits(SWPSchemeValidationModel::fromDict(Dict { { "halfYearlyMinInstallmentNumber", 2 } }));
    page.frequency.setValue("Half Yearly");
    vm.updateStartDate(date("10-Apr-2025"));
    end = vm.endDateBasedOnValidation();
    EXPECT_EQ(text(end.minimumDate), "10-Oct-2025");
    EXPECT_EQ(text(end.maximumDate), "31-Dec-2036") << "no maximum count";
}

// The form starts out complete, so each change below can be seen to make it incomplete.
TEST_P(SWPTransferOptionRulesTest, whatThePageEmptiesIsEmptiedInTheModelToo)
{
    receiveLimits(monthlyWithdrawalLimits());
    page.frequency.setValue("Monthly");
    page.amount.onNext("1100");
    page.day.setValue("5");
    vm.updateStartDate(date("05-Feb-2025"));
    vm.updateEndDate(date("05-Aug-2025"));
    EXPECT_TRUE(complete->values().back());

    // The end window is counted from the start date, so an end chosen for the old start cannot be
    // kept.
    vm.updateStartDate(date("05-Mar-2025"));
    EXPECT_EQ(vm.endDate.value(), "");
    EXPECT_FALSE(vm.transferOptionModel.endDate) << "a new start empties the end";
    EXPECT_FALSE(complete->values().back());

    // An end is chosen again so that the change of day has both dates to empty.
    vm.updateEndDate(date("05-Sep-2025"));
    page.day.setValue("6");
    EXPECT_EQ(vm.startDate.value(), "");
    EXPECT_FALSE(vm.transferOptionModel.startDate);
    EXPECT_FALSE(vm.transferOptionModel.endDate);
    EXPECT_FALSE(vm.transferOptionModel.swpDay) << "the day of withdrawal comes with the next start date";
    EXPECT_FALSE(complete->values().back());
}

// Limits can arrive after the person has filled in the page, so the view model has to apply them
// to what is already there.
TEST_P(SWPTransferOptionRulesTest, newLimitsCheckTheAmountAgainAndEmptyTheEnd)
{
    page.frequency.setValue("Monthly");
    page.amount.onNext("950");
    EXPECT_EQ(vm.amount.value(), "950") << "without limits any whole amount passes";
    vm.updateStartDate(date("15-Feb-2025"));
    vm.updateEndDate(date("15-Feb-2025"));

    // Nothing is typed after this point. The arriving minimum of 1000 alone makes the earlier 950
    // fail, and the failed amount is then emptied.
    receiveLimits(monthlyWithdrawalLimits());
    EXPECT_EQ(amounts->values().back(), ValidationResult::failed("Minimum amount should be ₹ 1000.0"));
    EXPECT_EQ(vm.amount.value(), "");
    EXPECT_EQ(vm.endDate.value(), "");
    EXPECT_FALSE(vm.transferOptionModel.endDate);
    EXPECT_FALSE(complete->values().back());
}

TEST_P(SWPTransferOptionRulesTest, aReopenedPlanKeepsTypeFrequencyAndAmountAndChoosesItsDatesAgain)
{
    // Uses its own view model, because a saved plan goes in through the constructor and the
    // fixture's was built without one.
    SWPTransferOptionViewModel reopened(SWPTransferOptionModel::fromDict(
        Dict { { "frequency", "H" }, { "swpType", "F" }, { "swpDay", "5" }, { "amount", 2500 }, { "startDate", "05-Feb-2025" } }));
    EXPECT_EQ(reopened.selectedFrequency.value(), "Half Yearly");
    // The saved amount is held apart as text; it reaches the amount field only through
    // updateAmountValue below, after binding.
    EXPECT_EQ(reopened.savedAmount, "2500.0");
    rx::PublishSubject<std::string> typed;
    // The frequency variable already holds the saved name, as the page's field would, since
    // binding receives a variable's current value.
    reopened.bind({ .amount = typed.asObservable(),
        .selectedDay = rx::Variable<std::string>(""),
        .frequency = rx::Variable<std::string>("Half Yearly"),
        .fixedAmountTapes = rx::Observable<rx::Unit>::never(),
        .capitalAppreciationTapes = rx::Observable<rx::Unit>::never() });
    reopened.updateAmountValue();
    EXPECT_EQ(reopened.amount.value(), "2500.0");
    // The saved start of 05-Feb-2025 is not shown again, so the person has to choose the dates
    // anew, while type and frequency stay.
    EXPECT_EQ(reopened.startDate.value(), "");
    EXPECT_EQ(reopened.transferOptionModel.frequency, "H");
    EXPECT_TRUE(reopened.fixedAmount());
}

}
