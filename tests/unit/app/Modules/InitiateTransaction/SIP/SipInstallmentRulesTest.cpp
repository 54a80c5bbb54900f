// The SIP instalment rules: amount checks, date windows and defaults in the device's zone, the
// frequency choice and the daily mandate rule.
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipInstallmentViewModel.h"

#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipAmountRules.h"
#include "platform/json/Dict.h"
#include "platform/rx/Subjects.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/Recorder.h"
#include "tests/unit/app/Modules/InitiateTransaction/SIP/SipDates.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::Recorder;
using test::date;
using test::text;

namespace {

// Exercises the rules behind the SIP instalment page without any view. validateSipAmount is
// checked first on its own, then SipInstallmentViewModel through its bound streams, its direct
// setters and the scheme rules that a test parses from JSON and assigns. Recorders subscribe
// before the events they are to catch, and the transfer option model is read back because it holds
// what goes into the request. A manual clock stands in each view model test, since the date
// windows depend on the current time and the zone.
SipSchemeValidationModel rules(char const* json)
{
    return SipSchemeValidationModel::fromDict(Dict::parse(json));
}

// The first failing check gives the message: empty text, then spaces, then characters that make no
// plain number, then the minimum, then the multiple. So 400 against 500 and 100 is told of the
// minimum, while 1050 clears the minimum and is told of the multiple.
TEST(SipAmountRulesTest, checksRunInOrderWithTheirMessages)
{
    struct Case {
        char const* why;
        std::string amount;
        double minimum;
        double multiple;
        ValidationResult expected;
    };
    // "1e3" is refused by its letter although it could be read as 1000. The decimal multiples need
    // some tolerance: 10.3 is 103 steps of 0.1, yet neither number has an exact binary form, while
    // 1.1 against 0.25 is 4.4 steps and fails.
    Case const cases[] = {
        { "nothing typed", "", 500, 100, ValidationResult::empty() },
        { "a blank", "1 000", 500, 100, ValidationResult::failed("Spaces are not allowed") },
        { "an exponent", "1e3", 500, 100, ValidationResult::failed("Only numbers are allowed") },
        { "below the minimum", "400", 500, 100, ValidationResult::failed("Minimum amount should be ₹ 500.0") },
        { "grouped text is no number", "1,000", 500, 100, ValidationResult::failed("Only numbers are allowed") },
        { "not a multiple", "1050", 500, 100, ValidationResult::failed("Amount should be multiple of 100.0") },
        { "the minimum itself", "500", 500, 100, ValidationResult::success() },
        { "grouped text without rules", "1,000", 0, 1, ValidationResult::failed("Only numbers are allowed") },
        { "two points without rules", "1.2.3", 0, 1, ValidationResult::failed("Only numbers are allowed") },
        { "a decimal multiple", "10.3", 0, 0.1, ValidationResult::success() },
        { "a fraction against the default multiple", "1500.5", 0, 1, ValidationResult::failed("Amount should be multiple of 1.0") },
        { "a multiple of 0 fails all", "1000", 0, 0, ValidationResult::failed("Amount should be multiple of 0.0") },
        { "a multiple of 2.5", "7.5", 0, 2.5, ValidationResult::success() },
        { "not a multiple of 0.25", "1.1", 0, 0.25, ValidationResult::failed("Amount should be multiple of 0.25") },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        EXPECT_EQ(validateSipAmount(item.amount, item.minimum, item.multiple, false), item.expected);
    }
    // The last argument turns the wording from amount to percentage; the minimum of 5 is applied
    // in the same way.
    EXPECT_EQ(validateSipAmount("4", 5, 1, true), ValidationResult::failed("Minimum percentage should be 5.0"));
}

TEST(SipInstallmentRulesTest, theAmountTakesTheChosenFrequencysLimitsAndOnlyNumbersAboveZero)
{
    test::ManualClockScope clock;
    SipInstallmentViewModel vm(std::nullopt);
    rx::PublishSubject<std::string> amount;
    rx::PublishSubject<rx::Unit> daily, monthly, quarterly, defaultEnd;
    // The streams go in by position: the amount, the daily, monthly and quarterly taps, then the
    // default end date's tap.
    vm.bind({ amount.asObservable(), daily.asObservable(), monthly.asObservable(), quarterly.asObservable(), defaultEnd.asObservable() });
    Recorder<ValidationResult> results(*vm.validatedAmountObservable);
    Recorder<bool> dailyTaps(*vm.dailyObservable);
    EXPECT_EQ(vm.transferOptionModel.frequency, "OM") << "a new SIP opens monthly";

    // The page may show a refused text, but the view model keeps an empty amount for it.
    amount.onNext("1,000");
    EXPECT_EQ(results.values().back(), ValidationResult::failed("Only numbers are allowed"));
    EXPECT_EQ(vm.amount.value(), "");
    amount.onNext("0");
    EXPECT_EQ(vm.amount.value(), "") << "0 is no instalment";
    EXPECT_EQ(vm.transferOptionModel.amount, std::nullopt) << "nothing accepted: the request has none, not 0";
    // The rules are assigned after bind, and the next text is already judged by them: 1500 is
    // above 500 and a multiple of 100.
    vm.schemeValidationModel = rules(R"({"monMinAmt":500,"monAmtMultiples":100,"dailyMinAmt":100})");
    amount.onNext("1500");
    EXPECT_EQ(results.values().back(), ValidationResult::success());
    EXPECT_EQ(vm.amount.value(), "1500");
    EXPECT_EQ(vm.transferOptionModel.amount, 1500);
    EXPECT_EQ(vm.spelledOut.value(), "One Thousand Five Hundred Rupees Only");

    // A start date is set first so that the daily tap has one to clear, besides the amount.
    vm.updateStartDate(date("05-Aug-2025"));
    daily.onNext(rx::Unit {});
    EXPECT_EQ(dailyTaps.values(), std::vector<bool> { true });
    EXPECT_EQ(vm.frequencyType, FrequencyType::daily);
    EXPECT_EQ(vm.transferOptionModel.frequency, "BZ");
    EXPECT_EQ(vm.amount.value(), "") << "a tap clears the amount";
    EXPECT_EQ(vm.transferOptionModel.amount, std::nullopt) << "the request's too";
    EXPECT_EQ(vm.startDate.value(), "");
    // The daily rules give a minimum of 100 and no multiple, which then counts as 1. That is why
    // 150 passes next; the monthly limits of 500 and 100 would refuse it.
    EXPECT_EQ(vm.amountValidation(), (std::pair<double, double> { 100, 1 }));
    amount.onNext("150");
    EXPECT_EQ(results.values().back(), ValidationResult::success());
}

// The accepted amount changes only by a judged text: a refused or empty one keeps it while it
// still passes the limits now in force; judged afresh, only the text counts. Each change is told once.
TEST(SipInstallmentRulesTest, theAcceptedAmountChangesOnlyByAJudgedText)
{
    test::ManualClockScope clock;
    using How = SipInstallmentViewModel::AmountJudgement;
    SipInstallmentViewModel vm(SipTransferOptionModel { .frequency = "OM" });
    vm.schemeValidationModel = rules(R"({"monMinAmt":500,"monAmtMultiples":100})");
    Recorder<std::optional<double>> changes(vm.acceptedAmountChanges());
    // Null limits leave the rules of the step before in force, so the steps depend on their order.
    // The accepted amount and the shown one part ways on a refused text: after 1000, typing 150
    // keeps 1000 accepted but shows nothing.
    struct Step {
        char const* text;
        How how;
        char const* limits;
        std::optional<double> accepted;
        char const* shown;
    } const steps[] = {
        { "150", How::keepingAccepted, nullptr, std::nullopt, "" },
        { "1000", How::keepingAccepted, nullptr, 1000, "1000" },
        { "150", How::keepingAccepted, nullptr, 1000, "" },
        { "", How::keepingAccepted, nullptr, 1000, "" },
        { "1000", How::keepingAccepted, nullptr, 1000, "1000" },
        { "150", How::keepingAccepted, R"({"monMinAmt":1500,"monAmtMultiples":100})", std::nullopt, "" },
        { "2000", How::keepingAccepted, nullptr, 2000, "2000" },
        { "150", How::afresh, R"({"monMinAmt":500,"monAmtMultiples":100})", std::nullopt, "" },
        { "0", How::afresh, nullptr, std::nullopt, "" },
    };
    for (auto const& step : steps) {
        SCOPED_TRACE(step.text);
        // New limits must be in place before the judgement, because an amount accepted earlier is
        // tested against them too: 1000 falls once the minimum is 1500.
        if (step.limits)
            vm.schemeValidationModel = rules(step.limits);
        vm.judgeAmount(step.text, step.how);
        EXPECT_EQ(vm.acceptedAmount(), step.accepted);
        EXPECT_EQ(vm.transferOptionModel.amount, step.accepted) << "the request's part is where it lives";
        EXPECT_EQ(vm.amount.value(), step.shown) << "what Review asks of the text shown";
    }
    // Nine steps give four changes. 1000 is told once although it is typed twice, the minimum of
    // 1500 takes it away, 2000 comes in, and the 150 judged afresh removes that. The closing 0
    // finds nothing accepted and tells nothing.
    EXPECT_EQ(changes.values(), (std::vector<std::optional<double>> { 1000, std::nullopt, 2000, std::nullopt }));
}

TEST(SipInstallmentRulesTest, aSavedPartOpensWithItsFrequencyAndAmount)
{
    test::ManualClockScope clock;
    struct Case {
        std::optional<std::string> code;
        FrequencyType frequency;
        char const* name;
    };
    // An absent code and an unknown one both open as monthly, but an empty code is a choice of
    // none and has an empty name.
    Case const cases[] = {
        { std::nullopt, FrequencyType::monthly, "Monthly" },
        { "XX", FrequencyType::monthly, "Monthly" },
        { "", FrequencyType::none, "" },
        { "Q", FrequencyType::quarterly, "Quarterly" },
        { "BZ", FrequencyType::daily, "Daily" },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.code.value_or("(absent)"));
        SipInstallmentViewModel vm(SipTransferOptionModel { .amount = 1500, .frequency = item.code });
        EXPECT_EQ(vm.frequencyType, item.frequency);
        EXPECT_EQ(vm.selectedFrequency.value(), item.name);
        // The saved number becomes text with one decimal, so 1500 reads "1500.0".
        EXPECT_EQ(vm.savedAmount, "1500.0");
    }
    SipInstallmentViewModel fresh(std::nullopt);
    EXPECT_TRUE(fresh.transferOptionModel.sipTopUpModel) << "a new part has an empty top-up part";
}

TEST(SipInstallmentRulesTest, dateWindowsAndDefaultsHoldInEveryZone)
{
    // Midnight in Kolkata is still the day before in UTC, and midnight UTC is still the day before
    // in New York. A rule that worked out a day in one zone and wrote it in another would miss by
    // a day in one of these.
    for (auto zone : { "UTC", "Asia/Kolkata", "America/New_York" }) {
        SCOPED_TRACE(zone);
        test::ManualClockScope clock(zone);
        SipInstallmentViewModel vm(std::nullopt);
        vm.schemeValidationModel = rules(R"({"monMinInstallmentNumber":12,"dailyMinInstallmentNumber":30,"quarterlyMinInstallmentNumber":4})");

        vm.updateStartDate(date("05-Aug-2024"));
        EXPECT_EQ(vm.transferOptionModel.day, "5");
        // The start date is itself the first of the 12 instalments, so the last falls 11 months
        // on: August 2024 to July 2025.
        EXPECT_EQ(text(vm.monthlyEndDate().minimum), "05-Jul-2025");
        EXPECT_EQ(text(vm.monthlyEndDate().maximum), "31-Dec-2040");
        // The default end is the last monthly instalment day that still fits before 31-Dec-2040,
        // here the 5th of December.
        EXPECT_EQ(text(vm.getDefaultEndDate().value()), "05-Dec-2040");
        // The cap month starts one top-up step after the start date: a year for yearly, six months
        // for half-yearly. With no frequency given, six months holds.
        EXPECT_EQ(text(vm.capMonthTimeInterval(FrequencyType::yearly).minimum), "05-Aug-2025");
        EXPECT_EQ(text(vm.capMonthTimeInterval(FrequencyType::halfYearly).minimum), "05-Feb-2025");
        EXPECT_EQ(text(vm.capMonthTimeInterval(std::nullopt).minimum), "05-Feb-2025");
        vm.updateEndDate(date("04-Aug-2025"));
        // 05-Aug-2024 to 04-Aug-2025 is one day short of twelve months, and only whole months
        // count.
        EXPECT_EQ(vm.diffrenceFromTwoDaysInMonths(), 11);
        EXPECT_EQ(text(vm.capMonthTimeInterval(FrequencyType::yearly).maximum), "04-Aug-2025");

        vm.updateStartDate(date("01-Jul-2025"));
        EXPECT_EQ(vm.endDate.value(), "") << "a new start date clears the end date";
        EXPECT_EQ(vm.transferOptionModel.endDate, std::nullopt);
        // Thirty daily instalments beginning on 1 July end on the 30th, again with the first day
        // counted.
        EXPECT_EQ(text(vm.dailyEndDate().minimum), "30-Jul-2025");
        EXPECT_EQ(text(vm.dailyEndDate().maximum), "31-Dec-2040");
        vm.updateStartDate(date("15-Mar-2025"));
        // Four quarterly instalments lie three quarters apart from first to last, so nine months
        // lead from 15 March to 15 December.
        EXPECT_EQ(text(vm.quarterlyEndDate().minimum), "15-Dec-2025");

        vm.selectedFrequency.setValue("Quarterly");
        struct Quarter {
            char const* start;
            char const* end;
        };
        // A January start runs January, April, July, October, so 2040 ends on 10 October; a
        // February start ends in November. From 31 March the last month is September, which has no
        // 31st, so the day runs on to 1 October.
        for (auto const& q : { Quarter { "10-Jan-2025", "10-Oct-2040" }, Quarter { "20-Feb-2025", "20-Nov-2040" },
                 Quarter { "15-Mar-2025", "15-Sep-2040" }, Quarter { "31-Mar-2025", "01-Oct-2040" } }) {
            vm.updateStartDate(date(q.start));
            EXPECT_EQ(text(vm.getDefaultEndDate().value()), q.end) << q.start;
        }
        vm.selectedFrequency.setValue("Daily");
        EXPECT_EQ(text(vm.getDefaultEndDate().value()), "31-Dec-2040");
    }
}

TEST(SipInstallmentRulesTest, withoutRulesOrAStartDateTheWindowIsNow)
{
    test::ManualClockScope clock;
    SipInstallmentViewModel vm(std::nullopt);
    vm.updateStartDate(date("05-Aug-2024"));
    // The start date is set but no rules are, so both ends of the window collapse to the current
    // time.
    EXPECT_EQ(vm.monthlyEndDate().minimum, clock.now());
    EXPECT_EQ(vm.monthlyEndDate().maximum, clock.now());
    // The count is the largest 32-bit signed integer; adding that many months has to stop at the
    // last allowed day.
    vm.schemeValidationModel = rules(R"({"monMinInstallmentNumber":2147483647})");
    EXPECT_EQ(text(vm.monthlyEndDate().minimum), "31-Dec-2040") << "an absurd count does not overflow";
    // With the start date gone, the rules alone give no window either: the minimum is now again,
    // there is no default end and the month difference is 0.
    vm.startDate.setValue("");
    EXPECT_EQ(vm.monthlyEndDate().minimum, clock.now());
    EXPECT_FALSE(vm.getDefaultEndDate());
    EXPECT_EQ(vm.diffrenceFromTwoDaysInMonths(), 0);
}

TEST(SipInstallmentRulesTest, theDefaultEndDateToggles)
{
    test::ManualClockScope clock;
    SipInstallmentViewModel vm(std::nullopt);
    rx::PublishSubject<rx::Unit> tap;
    // The streams that never fire fill the other four places, so the only events come from the end
    // date's tap.
    vm.bind({ rx::Observable<std::string>::never(), rx::Observable<rx::Unit>::never(), rx::Observable<rx::Unit>::never(),
        rx::Observable<rx::Unit>::never(), tap.asObservable() });
    Recorder<bool> toggle(*vm.endDateObservable);
    tap.onNext(rx::Unit {});
    vm.updateStartDate(date("05-Aug-2024"));
    tap.onNext(rx::Unit {});
    EXPECT_EQ(vm.endDate.value(), "05-Dec-2040");
    EXPECT_EQ(vm.transferOptionModel.endDate, "05-Dec-2040");
    tap.onNext(rx::Unit {});
    EXPECT_EQ(vm.endDate.value(), "");
    // The first tap comes before there is a start date and reports false, as no end date can be
    // worked out. The second sets 05-Dec-2040 and reports true, and the third takes it away.
    EXPECT_EQ(toggle.values(), (std::vector<bool> { false, true, false }));
}

TEST(SipInstallmentRulesTest, aDailySipTakesOnlyAnAsAndWhenPresentedMandate)
{
    test::ManualClockScope clock;
    std::string const refusal = "This OTM Bank does not have OTM frequency As & when presented. To proceed with Daily SIP OTM "
                                "frequency As & when presented is mandatory.";
    SipInstallmentViewModel vm(SipTransferOptionModel { .frequency = "BZ" });
    // The pair holds whether the bank is refused and the message to show. An empty mandate
    // frequency is refused like a monthly one, but only while the SIP is daily.
    EXPECT_EQ(vm.nonAWPOTMBank(""), (std::pair<bool, std::string> { true, refusal }));
    EXPECT_EQ(vm.nonAWPOTMBank("MNTH"), (std::pair<bool, std::string> { true, refusal }));
    EXPECT_EQ(vm.nonAWPOTMBank("AWP"), (std::pair<bool, std::string> { false, "" }));
    vm.updateFrequecnyType("Monthly");
    EXPECT_EQ(vm.nonAWPOTMBank(""), (std::pair<bool, std::string> { false, "" }));
}

}
