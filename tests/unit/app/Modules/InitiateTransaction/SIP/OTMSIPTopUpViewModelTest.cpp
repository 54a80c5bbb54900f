// The mandate part of a running SIP's top-up: the payment part a picked mandate writes, the
// chosen-bank flag, the mandate's limit and the shared mandate list.
#include "app/Modules/InitiateTransaction/SIP/ViewModel/OTMSIPTopUpViewModel.h"

#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/rx/Subjects.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/NotExpected.h"
#include "tests/support/Recorder.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::Recorder;

namespace {

/// Answers the mandate list from a subject, counting requests; nothing else is expected.
class FakeMandates final : public MakePurchaseTransactionAPI {
public:
    // A PublishSubject keeps nothing for later subscribers, so a test must subscribe to the list
    // before it pushes a reply here.
    rx::PublishSubject<PaymentBankListReply> replies;
    int requests = 0;
    std::string folio;
    // Empty until the list is first asked for, which tells "never asked" apart from a request with
    // a type. Like the folio, it holds the latest call's value only.
    std::optional<TransactType> type;

    rx::Observable<PaymentBankListReply> bankListForOTM(std::string const& folioNumber, TransactType transactionType) override
    {
        // Counted when the method is called, not when its observable is subscribed to, so the
        // number shows how often the view model turned to the API.
        ++requests;
        folio = folioNumber;
        type = transactionType;
        return replies.asObservable();
    }
    rx::Observable<PurchaseSchemeValidationReply> schemeValidation(std::string const&, TransactType, std::string const&) override
    {
        return test::notExpected<PurchaseSchemeValidationReply>("schemeValidation");
    }
    rx::Observable<SavePurchaseReply> savePurchaseTransaction(PurchaseRequestModel const&) override
    {
        return test::notExpected<SavePurchaseReply>("savePurchaseTransaction");
    }
    rx::Observable<PurchaseApproveReply> approvePurchaseTransaction(PurchaseRequestModel const&) override
    {
        return test::notExpected<PurchaseApproveReply>("approvePurchaseTransaction");
    }
    rx::Observable<PaymentBankListReply> bankList(std::string const&) override { return test::notExpected<PaymentBankListReply>("bankList"); }
    rx::Observable<PaymentBankListReply> bankListForNetBanking(Dict const&) override
    {
        return test::notExpected<PaymentBankListReply>("bankListForNetBanking");
    }
    rx::Observable<VerifyVirtualAddressReply> checkVirtualAddress(std::string const&) override
    {
        return test::notExpected<VerifyVirtualAddressReply>("checkVirtualAddress");
    }
    rx::Observable<AccountNumberListReply> bankAccountNumber(Dict const&) override
    {
        return test::notExpected<AccountNumberListReply>("bankAccountNumber");
    }
};

// A mandate with every field the payment part copies filled in. Each test takes a fresh value and
// removes only what it is about, so an absent field in a result can be traced to that removal.
BankNameModel harbourMandate()
{
    BankNameModel bank;
    bank.bankName = "Harbour Bank";
    bank.bankCode = "HDF";
    bank.accountNumber = "XXXXXX6310";
    bank.bankAcType = "SAVINGS";
    bank.bankBranch = "Fort";
    bank.ifscCode = "HRBR0000123";
    bank.payoutId = "P7";
    bank.maxAmount = "100000";
    return bank;
}

/// The view model bound as the top-up screen binds it, with the inputs in the test's hands.
struct BoundTopUp {
    // Binding creates the view model's streams, so it has to come before a test dereferences one
    // of them or picks a mandate. The name and code are handed over as variables because the view
    // model writes to them too; the test reads those writes back through its own copies.
    explicit BoundTopUp(OTMSIPTopUpViewModel& vm)
    {
        vm.bind({ .bankName = bankName, .bankCode = bankCode, .accNum = accNum.asObservable(),
                    .verifyAccNum = verifyAccNum.asObservable(), .otmTaps = otm.asObservable() },
            Validation::sharedValidationService());
    }
    rx::Variable<std::string> bankName { "" };
    rx::Variable<std::string> bankCode { "" };
    // Both account inputs start with empty text as a current value, as an untouched text field
    // would, so the validations have something to judge from the moment of binding.
    rx::BehaviorSubject<std::string> accNum { "" };
    rx::BehaviorSubject<std::string> verifyAccNum { "" };
    // Unlike the text inputs this has no starting value: binding alone must not count as a tap.
    rx::PublishSubject<rx::Unit> otm;
};

TEST(OTMSIPTopUpViewModelTest, aNewOnePaysByOTMWithNoBankAndNoCoveredLimit)
{
    OTMSIPTopUpViewModel fresh;
    // The whole model is compared, so a field filled in by mistake fails the test as surely as a
    // wrong payment mode.
    EXPECT_EQ(fresh.paymentInfoModel, (PaymentInfoModel { .paymentMode = "OTM" }));
    EXPECT_EQ(fresh.paymentMode.value(), PaymentModeEnum::otm);
    EXPECT_FALSE(fresh.maxAmountValidation.value());
    // The streams are null until bind runs; a caller that dereferences them on a new view model
    // has nothing to read.
    EXPECT_FALSE(fresh.bankName);
    EXPECT_FALSE(fresh.allFieldValid);

    OTMSIPTopUpViewModel given(PaymentInfoModel { .bankCode = "HDF", .paymentMode = "EC", .bankName = "Harbour Bank" });
    // A mode passed in is overridden, here EC by OTM, while the bank code and name passed in
    // survive.
    EXPECT_EQ(given.paymentInfoModel, (PaymentInfoModel { .bankCode = "HDF", .paymentMode = "OTM", .bankName = "Harbour Bank" }));
}

TEST(OTMSIPTopUpViewModelTest, aPickedMandateWritesThePaymentPartAsTheServerSentIt)
{
    struct Case {
        char const* why;
        // A plain function pointer is enough because the lambdas below capture nothing; each edits
        // the case's own copy of the mandate.
        void (*change)(BankNameModel&);
        PaymentInfoModel expected;
        std::optional<std::string> limit;
    };
    // The payment part arrives with a bank code of its own, which no mandate replaces.
    Case const cases[] = {
        { "every field given", [](BankNameModel&) {},
            { .bankCode = "OWN", .paymentMode = "OTM", .payoutId = "P7", .accountNumber = "XXXXXX6310", .bankBranch = "Fort",
                .bankName = "Harbour Bank", .ifscCode = "HRBR0000123", .accountType = "SAVINGS" },
            "100000" },
        { "absent account, payout and type become empty text",
            [](BankNameModel& bank) {
                bank.accountNumber.reset();
                bank.payoutId.reset();
                bank.bankAcType.reset();
            },
            { .bankCode = "OWN", .paymentMode = "OTM", .payoutId = "", .accountNumber = "", .bankBranch = "Fort",
                .bankName = "Harbour Bank", .ifscCode = "HRBR0000123", .accountType = "" },
            "100000" },
        { "absent branch, IFSC and limit stay absent",
            [](BankNameModel& bank) {
                bank.bankBranch.reset();
                bank.ifscCode.reset();
                bank.maxAmount.reset();
            },
            { .bankCode = "OWN", .paymentMode = "OTM", .payoutId = "P7", .accountNumber = "XXXXXX6310",
                .bankName = "Harbour Bank", .accountType = "SAVINGS" },
            std::nullopt },
        { "no name is an empty name",
            [](BankNameModel& bank) { bank.bankName.reset(); },
            { .bankCode = "OWN", .paymentMode = "OTM", .payoutId = "P7", .accountNumber = "XXXXXX6310", .bankBranch = "Fort",
                .bankName = "", .ifscCode = "HRBR0000123", .accountType = "SAVINGS" },
            "100000" },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        // A new view model per case keeps one mandate's fields from showing up in the next case's
        // result.
        OTMSIPTopUpViewModel vm(PaymentInfoModel { .bankCode = "OWN" });
        BoundTopUp bound(vm);
        auto bank = harbourMandate();
        item.change(bank);
        // The mandate is applied after binding, so the same call can be checked in the payment
        // part, in the limit and in the two bound variables.
        vm.updateBankInfo({ bank });
        EXPECT_EQ(vm.paymentInfoModel, item.expected);
        EXPECT_EQ(vm.bankMaxAmount, item.limit);
        // The form's variable cannot be absent, so a nameless mandate shows as empty text; the
        // other cases give Harbour Bank.
        EXPECT_EQ(bound.bankName.value(), bank.bankName.value_or(""));
        // The form takes the mandate's code HDF even though the payment part compared above keeps
        // OWN. The two codes are separate and may differ.
        EXPECT_EQ(bound.bankCode.value(), "HDF");
    }
}

TEST(OTMSIPTopUpViewModelTest, aBankCountsAsChosenByItsNameAloneWhateverTheAccountFieldsSay)
{
    OTMSIPTopUpViewModel vm;
    BoundTopUp bound(vm);
    // Recording starts before any mandate is picked, so the list below holds the flag's whole
    // history, beginning with the false that comes from the empty bank name.
    Recorder<bool> chosen(*vm.allFieldValid);
    Recorder<ValidationResult> account(*vm.validatedAccNum);
    Recorder<ValidationResult> verify(*vm.validatedVerifyAccNum);
    EXPECT_EQ(chosen.values(), (std::vector<bool> { false })) << "decided at once";

    vm.updateBankInfo({ harbourMandate() });
    bound.accNum.onNext("12 34");
    bound.verifyAccNum.onNext("999");
    // Still only two values after the account inputs changed: an account number that fails its
    // check neither clears the flag nor repeats it.
    EXPECT_EQ(chosen.values(), (std::vector<bool> { false, true }));
    EXPECT_FALSE(account.values().back().isValid());
    // The typed account number is kept before it is judged, and the verify text meets it.
    EXPECT_EQ(vm.paymentInfoModel.accountNumber, "12 34");
    auto const& rules = Validation::sharedValidationService();
    // The expected verdict comes from the shared rules themselves, so the test fixes which two
    // texts are compared and in which order, not the wording of the message.
    EXPECT_EQ(verify.values().back(), rules.validateVerifyAccountNumber("12 34", "999"));
    // The account goes first, so that the verify text sent next is judged against 999 and no
    // longer against "12 34".
    bound.accNum.onNext("999");
    bound.verifyAccNum.onNext("999");
    EXPECT_TRUE(verify.values().back().isValid());

    // Only the name is emptied here; the code HDF stays in place, and the flag drops all the same.
    bound.bankName.setValue("");
    EXPECT_EQ(chosen.values(), (std::vector<bool> { false, true, false }));

    // An OTM tap starts the bank over: mode OTM, the name and code cleared.
    vm.updateBankInfo({ harbourMandate() });
    // Moved away from OTM on purpose. Otherwise the mode check after the tap would pass even if
    // the tap wrote nothing.
    vm.paymentInfoModel.paymentMode = "EC";
    // Subscribed before the tap, because the tap subject does not repeat past events.
    Recorder<bool> otm(*vm.otmObservable);
    bound.otm.onNext(rx::Unit {});
    EXPECT_EQ(otm.values(), (std::vector<bool> { true }));
    EXPECT_EQ(bound.bankName.value(), "");
    EXPECT_EQ(bound.bankCode.value(), "");
    EXPECT_EQ(vm.paymentInfoModel.paymentMode, "OTM");
    // One entry for each real change: false at the start, true for the first mandate, false for
    // the emptied name, true for the second mandate, false for the tap.
    EXPECT_EQ(chosen.values(), (std::vector<bool> { false, true, false, true, false }));
}

TEST(OTMSIPTopUpViewModelTest, theAmountIsHeldAgainstTheMandatesLimit)
{
    struct Case {
        char const* why;
        std::optional<double> amount;
        std::optional<std::string> limit;
        bool within;
    };
    // The limit is inclusive: 10000 passes against 10000. Text with a comma is not read as a
    // number and acts like a limit of zero, so 5000 fails against "25,000" while 0 passes. A
    // missing amount or a missing limit always gives false.
    Case const cases[] = {
        { "below the limit", 5000, "10000", true },
        { "the limit itself", 10000, "10000", true },
        { "above the limit", 5000, "4000", false },
        { "a limit that is no number, some amount", 5000, "25,000", false },
        { "a limit that is no number, nothing to pay", 0, "25,000", true },
        { "no amount", std::nullopt, "10000", false },
        { "no limit", 5000, std::nullopt, false },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        OTMSIPTopUpViewModel vm;
        // A verdict left from an earlier mandate must not survive.
        vm.maxAmountValidation.setValue(!item.within);
        // Amount and limit are plain fields here, so both must be set before the explicit check
        // below reads them.
        vm.investAmount = item.amount;
        vm.bankMaxAmount = item.limit;
        vm.validateMaxAmout();
        EXPECT_EQ(vm.maxAmountValidation.value(), item.within);
    }
}

TEST(OTMSIPTopUpViewModelTest, theMandateListIsAskedOnceAndSharedWithLateSubscribers)
{
    // Work for the main queue waits until the test runs this clock. Declared first, it is also
    // destroyed last, after the recorders and view models that depend on it.
    test::ManualClockScope clock;
    auto api = std::make_shared<FakeMandates>();
    OTMSIPTopUpViewModel vm;
    vm.folioNumber = "1029384756";
    vm.transactionType = TransactType::sip;
    // One observable is kept and subscribed to twice; calling otmBankList again would be a
    // different question from the sharing tested here.
    auto list = vm.otmBankList(api);
    Recorder<OTMBankListReply> first(list);
    Recorder<OTMBankListReply> second(list);
    EXPECT_EQ(api->requests, 1);
    EXPECT_EQ(api->folio, "1029384756");
    EXPECT_EQ(api->type, TransactType::sip);

    api->replies.onNext({ true, "ok", std::vector<BankNameModel> { harbourMandate() } });
    EXPECT_TRUE(first.values().empty()) << "delivered on the main queue";
    clock.runUntilIdle();
    // On the way through, each mandate of the reply is wrapped in a row view model, while the
    // success flag and message pass unchanged.
    OTMBankListReply rows { true, "ok", std::vector<BankNameViewModel> { { harbourMandate() } } };
    EXPECT_EQ(first.values(), (std::vector<OTMBankListReply> { rows }));
    EXPECT_EQ(second.values(), first.values());
    // Subscribed after delivery and without running the clock again, so the rows it receives must
    // be a replay of the stored reply.
    Recorder<OTMBankListReply> late(list);
    EXPECT_EQ(late.values(), first.values());

    struct Case {
        char const* why;
        PaymentBankListReply reply;
        OTMBankListReply expected;
    };
    Case const cases[] = {
        { "a success without a list", { true, "No mandates", std::nullopt }, { true, "No mandates", std::nullopt } },
        { "a failure", { false, "Folio not found", std::nullopt }, { false, "Folio not found", std::nullopt } },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        // A new view model without a folio makes a new request on the same fake. The folio
        // recorded there was 1029384756, so finding it empty in the first case proves that the
        // call was made.
        OTMSIPTopUpViewModel other;
        other.transactionType = TransactType::sip;
        Recorder<OTMBankListReply> replies(other.otmBankList(api));
        EXPECT_EQ(api->folio, "") << "no folio is sent as empty text";
        api->replies.onNext(item.reply);
        clock.runUntilIdle();
        // Calling back() on an empty vector is undefined, so the test stops here if nothing was
        // delivered.
        ASSERT_FALSE(replies.values().empty());
        EXPECT_EQ(replies.values().back(), item.expected);
    }
}

}
