// The SIP mandate rules: the earliest start date by mode, the mandate's limit and expiry, and
// the payment part a reopened SIP starts from.
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipPaymentViewModel.h"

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

/// The weekends of June 2025.
std::vector<dispatch::Time> juneWeekends()
{
    // Weekends are the holidays these rules are given. The days are written with two digits
    // because each is joined to the month and year as text.
    std::vector<dispatch::Time> days;
    for (auto day : { "01", "07", "08", "14", "15", "21", "22", "28", "29" })
        days.push_back(date(std::string(day) + "-Jun-2025"));
    return days;
}

// Either field may be left out with nullopt, which is a case of its own in the rules. The limit is
// text, as in the bank list, so it may also hold something that is not a number.
BankNameViewModel mandate(std::optional<std::string> maxAmount, std::optional<std::string> expiry)
{
    BankNameModel bank;
    bank.bankName = "Harbour Bank";
    bank.bankCode = "HDF";
    bank.maxAmount = std::move(maxAmount);
    bank.omExpiryDate = std::move(expiry);
    return { bank };
}

// Plays the part of the page's two option buttons: onNext on a subject is a tap. Member
// initialisation comes before the constructor's body, so both subjects exist when bind takes their
// streams. Keep the object alive for as long as the test sends taps.
struct BoundPayment {
    BoundPayment(SipPaymentViewModel& vm)
    {
        vm.bind({ .bankName = rx::Variable<std::string>(""), .bankCode = rx::Variable<std::string>(""),
            .eMandateTaps = eMandate.asObservable(), .otmTaps = otm.asObservable() });
    }
    rx::PublishSubject<rx::Unit> eMandate;
    rx::PublishSubject<rx::Unit> otm;
};

TEST(SipPaymentRulesTest, theEarliestStartDateDependsOnTheMode)
{
    // The answers are calendar days, so they must come out the same in UTC and at five and a half
    // hours ahead of it.
    for (auto zone : { "UTC", "Asia/Kolkata" }) {
        SCOPED_TRACE(zone);
        test::ManualClockScope clock(zone);
        SipPaymentViewModel vm(std::nullopt);
        BoundPayment bound(vm);
        // Its values are not read; it is there to listen on the stream while the tap is sent.
        Recorder<bool> otm(*vm.otmObservable);
        auto weekends = juneWeekends();
        EXPECT_EQ(text(vm.startDateForCalender(date("02-Jun-2025"), weekends)), "13-Jun-2025") << "e-mandate: 11 days on";
        bound.otm.onNext(rx::Unit {});
        // The expected dates fit five days on, plus one for each listed day passed on the way:
        // 05-Jun plus 5 is the 10th, and the 7th and 8th move it to the 12th.
        EXPECT_EQ(text(vm.startDateForCalender(date("05-Jun-2025"), weekends)), "12-Jun-2025");
        EXPECT_EQ(text(vm.startDateForCalender(date("02-Jun-2025"), weekends)), "07-Jun-2025") << "may itself be a holiday";
        // Starting on a Saturday, that day counts among those passed: 7 plus 5, plus 2 for the 7th
        // and 8th, gives the 14th.
        EXPECT_EQ(text(vm.startDateForCalender(date("07-Jun-2025"), weekends)), "14-Jun-2025");
        EXPECT_EQ(text(vm.startDateForCalender(date("02-Jun-2025"), {})), "07-Jun-2025");
    }
}

TEST(SipPaymentRulesTest, aMandateMustCoverTheAmountAndTheDates)
{
    test::ManualClockScope clock;
    SipPaymentViewModel vm(std::nullopt);
    BoundPayment bound(vm);
    Recorder<bool> valid(*vm.allFieldValid);
    Recorder<bool> otm(*vm.otmObservable);
    Recorder<bool> eMandate(*vm.eMendateObservable);
    // The limit and the expiry are judged for a mandate, so the mode has to be OTM before a bank
    // is handed in.
    bound.otm.onNext(rx::Unit {});
    EXPECT_EQ(vm.paymentInfoModel.paymentMode, "OTM");

    struct Case {
        char const* why;
        std::optional<double> amount;
        std::optional<std::string> limit;
        bool covers;
    };
    // The limit is inclusive, and a limit that is missing or cannot be read as a number covers
    // nothing, whether or not there is an amount. A missing amount passes any limit that can be
    // read.
    Case const cases[] = {
        { "the limit itself", 5000, "5000", true },
        { "a paisa more", 5000.01, "5000", false },
        { "grouped text is no limit", 100, "25,000", false },
        { "no limit", 100, std::nullopt, false },
        { "no amount accepted yet: the instalment's own check holds Next", std::nullopt, "5000", true },
        { "no amount and no limit", std::nullopt, std::nullopt, false },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        // The amount comes first, since updateBankInfo judges the mandate against whatever the
        // model holds at that moment.
        vm.investAmount = item.amount;
        vm.updateBankInfo(mandate(item.limit, "31-Dec-2030"));
        EXPECT_EQ(vm.maxAmountValidation.value(), item.covers);
    }

    vm.investAmount = 1000;
    vm.sipStartDate = "05-Jul-2025";
    vm.sipEndDate = "05-Dec-2040";
    // One day short of the start on 05-Jul-2025. The amount of 1000 is within the limit, so the
    // expiry alone turns the overall report false.
    vm.updateBankInfo(mandate("5000", "04-Jul-2025"));
    EXPECT_FALSE(vm.otmExpiryDateValidation.value()) << "expires before the start";
    EXPECT_FALSE(valid.values().back());
    vm.sipEndDate = "";
    vm.updateBankInfo(mandate("5000", "05-Dec-2040"));
    EXPECT_TRUE(vm.otmExpiryDateValidation.value()) << "the expiry day itself covers";
    // One day past the expiry of 05-Dec-2040. validateExpiryDate judges the mandate already chosen
    // again, so a changed date needs no new choice of bank.
    vm.sipEndDate = "06-Dec-2040";
    vm.validateExpiryDate();
    EXPECT_FALSE(vm.otmExpiryDateValidation.value());
    vm.sipStartDate.reset();
    vm.sipEndDate.reset();
    vm.validateExpiryDate();
    EXPECT_TRUE(vm.otmExpiryDateValidation.value()) << "no date chosen is no date past the expiry";
    vm.sipStartDate = "05-Jul-2025";
    // The end now falls on the expiry day itself, and that still counts as covered.
    vm.sipEndDate = "05-Dec-2040";
    vm.validateExpiryDate();
    EXPECT_TRUE(valid.values().back());
    EXPECT_EQ(vm.paymentInfoModel.bankName, "Harbour Bank");
    EXPECT_EQ(vm.paymentInfoModel.netBankingUrl, "") << "an absent address is written empty";

    // Made to fail first, so the pass that follows cannot be a result left over from before.
    vm.updateBankInfo(mandate("5000", "31-Dec-2029"));
    ASSERT_FALSE(vm.otmExpiryDateValidation.value());
    vm.updateBankInfo(mandate("5000", std::nullopt));
    EXPECT_TRUE(vm.otmExpiryDateValidation.value()) << "a mandate without an expiry is not judged by the one before it";
    vm.updateBankInfo(mandate("5000", "31-Dec-2029"));

    // Another mode and back: the bank field is empty, and so is what its mandate said.
    bound.eMandate.onNext(rx::Unit {});
    EXPECT_EQ(vm.bankName.value(), "") << "another mode clears the bank";
    EXPECT_FALSE(valid.values().back());
    bound.otm.onNext(rx::Unit {});
    // The two rules rest differently without a mandate: the expiry passes, as there is none to
    // exceed, while the amount fails, as there is no limit to cover it.
    EXPECT_TRUE(vm.otmExpiryDateValidation.value()) << "no mandate shown, no expiry past the dates";
    EXPECT_FALSE(vm.maxAmountValidation.value()) << "as on a new page";
    // Judging the dates again would bring the failure back if the 2029 expiry had been kept after
    // the switch.
    vm.validateExpiryDate();
    EXPECT_TRUE(vm.otmExpiryDateValidation.value()) << "the dates judged again against no mandate";
    vm.updateBankInfo(mandate("5000", "31-Dec-2029"));
    EXPECT_FALSE(vm.otmExpiryDateValidation.value()) << "the mandate chosen again";
    EXPECT_FALSE(valid.values().back());
    bound.eMandate.onNext(rx::Unit {});
    // Both rules would refuse this bank as a mandate: the amount is far over 5000 and the expiry
    // is in 2020.
    vm.investAmount = 1000000;
    vm.updateBankInfo(mandate("5000", "01-Jan-2020"));
    EXPECT_TRUE(valid.values().back()) << "an e-mandate needs only a bank";
}

TEST(SipPaymentRulesTest, aReopenedSipStartsFromTheEMandate)
{
    test::ManualClockScope clock;
    PaymentInfoModel saved;
    // Saved with the other mode on purpose, so the e-mandate found below is the constructor's
    // doing and not the saved value.
    saved.paymentMode = "OTM";
    saved.bankName = "Kaveri Bank";
    SipPaymentViewModel vm(saved);
    EXPECT_EQ(vm.paymentInfoModel.paymentMode, "EC");
    EXPECT_EQ(vm.paymentMode.value(), PaymentModeEnum::emendate);
    // In this mode the first list decides: when it is empty the message comes back even though the
    // second has a bank, and with the two swapped there is no message.
    EXPECT_EQ(vm.bankListStatus({}, { mandate("1", std::nullopt) }), (std::pair<std::string, bool> { "No Bank List Found", false }));
    EXPECT_EQ(vm.bankListStatus({ mandate("1", std::nullopt) }, {}), (std::pair<std::string, bool> { "", true }));
}

}
