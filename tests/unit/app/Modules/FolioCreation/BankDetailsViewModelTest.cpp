// The payout bank's rules, its lists' preselection, the picked rows and the opening message.
#include "app/Modules/FolioCreation/ViewModel/BankDetailsViewModel.h"

#include "app/Modules/Validation/Validation.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/Recorder.h"
#include "tests/support/ValidationResultPrinter.h"
#include "tests/unit/app/Modules/FolioCreation/FolioTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::Recorder;

namespace {

// The page's inputs as the screen gives them.
struct BankForm {
    // The default member initialisers at the end of the struct run before this body, so all ten
    // inputs already exist and hold an empty text when bind receives them. The tests build the
    // form before they read any of the view model's validation streams.
    explicit BankForm(BankDetailsViewModel& vm)
    {
        // The inputs are matched by position alone. The six from micr to branch share one type, as
        // do the four Variables, so swapping two of the same type would still compile and feed one
        // field's text to another field's rule.
        vm.bind({ bankName, accountType, payoutMechanism, micr, account, verify, ifsc, location, branch, chequeLeaf },
            Validation::sharedValidationService());
    }
    // Gives each input a value that passes its rule, so a test can start from a valid page and
    // spoil one field at a time.
    void fillValid()
    {
        bankName.setValue("Arbor Bank");
        accountType.setValue("Savings");
        payoutMechanism.setValue("NEFT");
        micr.onNext("400002011");
        account.onNext("123456789012");
        // Has to repeat the account number exactly, because the two are compared.
        verify.onNext("123456789012");
        // Eleven characters with a zero in fifth place: ABCD, 0, 123456.
        ifsc.onNext("ABCD0123456");
        location.onNext("Pune");
        branch.onNext("Camp");
        chequeLeaf.setValue("https://localhost/folio/chequeLeaf/files/leaf-1.jpeg");
    }

    rx::Variable<std::string> bankName { "" };
    rx::Variable<std::string> accountType { "" };
    rx::Variable<std::string> payoutMechanism { "" };
    rx::BehaviorSubject<std::string> micr { "" };
    rx::BehaviorSubject<std::string> account { "" };
    rx::BehaviorSubject<std::string> verify { "" };
    rx::BehaviorSubject<std::string> ifsc { "" };
    rx::BehaviorSubject<std::string> location { "" };
    rx::BehaviorSubject<std::string> branch { "" };
    rx::Variable<std::string> chequeLeaf { "" };
};

TEST(BankDetailsViewModel, eachRuleShowsItsMessageAndOnlyAcceptedValuesAreStored)
{
    // An empty dictionary leaves the optional fields unset, so a later check for presence shows
    // whether a value was stored.
    BankDetailsViewModel vm(BankDetailsModel::fromDict(Dict::object()));
    BankForm form(vm);
    // Each recorder keeps the results in order of arrival, so back() is the verdict on the latest
    // input.
    Recorder<ValidationResult> verify(*vm.validatedVerifyAccNumber);
    Recorder<ValidationResult> ifsc(*vm.validatedIFSCCode);
    Recorder<ValidationResult> micr(*vm.validatedMICRNumber);
    Recorder<ValidationResult> account(*vm.validatedAccountNumber);

    form.account.onNext("123456789012");
    // Eleven digits against twelve. The result is a failure with an empty text, not the mismatch
    // message, and nothing reaches the model.
    form.verify.onNext("12345678901");
    EXPECT_EQ(verify.values().back(), ValidationResult::failed("")) << "shorter than the account number";
    EXPECT_FALSE(vm.bankDetailsModel->verifyAccountNumber);
    form.verify.onNext("123456789012");
    EXPECT_TRUE(verify.values().back().isValid());
    EXPECT_EQ(vm.bankDetailsModel->verifyAccountNumber, "123456789012");
    // Only the account number changes here, yet the verify field's verdict must change too, so it
    // has to be worked out again when either input moves. Both numbers have twelve digits and
    // differ in the last one, which gives the mismatch message instead of the empty one.
    form.account.onNext("123456789013");
    EXPECT_EQ(verify.values().back(), ValidationResult::failed("Account number mismatch"));

    // The length is right, but the fifth character is 1, so this fails on the zero alone.
    form.ifsc.onNext("ABCD1123456");
    EXPECT_EQ(ifsc.values().back(), ValidationResult::failed("Please enter 11 alphanumeric characters, Fifth character must be 0(zero)."));
    // Lower case is accepted, and letters and digits may mix after the zero.
    form.ifsc.onNext("abcd0a1b2c3");
    EXPECT_TRUE(ifsc.values().back().isValid());
    // Eight digits, one short of the required nine.
    form.micr.onNext("12345678");
    EXPECT_EQ(micr.values().back(), ValidationResult::failed("MICR number should be 9 digits"));
    form.micr.onNext("123456789");
    EXPECT_EQ(vm.bankDetailsModel->micrNumber, "123456789");
    // An empty number has a result of its own, neither valid nor failed with a message.
    form.micr.onNext("");
    EXPECT_EQ(micr.values().back(), ValidationResult::empty());
    EXPECT_EQ(vm.bankDetailsModel->micrNumber, "123456789") << "clearing keeps the last valid number";
    // Twenty-one digits, one more than the maximum.
    form.account.onNext(std::string(21, '1'));
    EXPECT_EQ(account.values().back(), ValidationResult::failed("Bank account number should have maximum 20 digits"));
    // This number was stored while the verify field still disagreed with it: the account number's
    // own rule decides whether it is stored, not the match between the two.
    EXPECT_EQ(vm.bankDetailsModel->accountNumber, "123456789013");
}

TEST(BankDetailsViewModel, everyFieldAndTheChequeLeafAreRequired)
{
    BankDetailsViewModel vm(BankDetailsModel::fromDict(Dict::object()));
    BankForm form(vm);
    Recorder<bool> valid(*vm.allValuesValid);
    // Comparing the whole list shows that a subscriber gets the current state at once, and gets it
    // a single time.
    EXPECT_EQ(valid.values(), (std::vector<bool> { false }));
    form.fillValid();
    EXPECT_TRUE(valid.values().back());
    // The steps are functions because not every field is cleared in the same way: the account type
    // goes through the view model, the others through the form's inputs.
    struct Case {
        char const* why;
        std::function<void()> clear;
        std::function<void()> restore;
    };
    // The lambdas hold references to form and vm, so the table can't outlive this test body.
    // Resetting the account type through the view model must turn the flag false just as emptying
    // an input does. The restored cheque leaf differs from the one in fillValid, so a different
    // address has to be accepted too.
    Case const cases[] = {
        { "no MICR number, whatever the payout", [&] { form.micr.onNext(""); }, [&] { form.micr.onNext("400002011"); } },
        { "no cheque leaf", [&] { form.chequeLeaf.setValue(""); }, [&] { form.chequeLeaf.setValue("https://h/leaf.jpeg"); } },
        { "no account type", [&] { vm.resetAccountTypeValue(); }, [&] { form.accountType.setValue("Savings"); } },
        { "no bank", [&] { form.bankName.setValue(""); }, [&] { form.bankName.setValue("Arbor Bank"); } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        c.clear();
        EXPECT_FALSE(valid.values().back());
        // Each case must hand a valid page to the next one; otherwise a later false could come
        // from an earlier field. The check after the restore proves it.
        c.restore();
        EXPECT_TRUE(valid.values().back());
    }
}

TEST(BankDetailsViewModel, listsShowTheSavedChoiceAndPickedRowsAreStored)
{
    test::ManualClockScope clock;
    auto saved = BankDetailsModel::fromDict(Dict::object());
    // The saved model sets up three different situations: a bank with a name but no code, a payout
    // with a code but no name, and no account type at all.
    saved.bankName = "Bayside Bank";
    saved.payoutMechanismCode = "CHQ";
    BankDetailsViewModel vm(saved);
    BankForm form(vm);
    auto api = std::make_shared<test::FakeCreateFolioAPI>();
    api->onBankName = test::FakeCreateFolioAPI::reply(BankNameListReply { true, "", std::vector<BankNameModel> { BankNameModel::fromDict(Dict { { "bankCode", "AB" }, { "bankName", "Arbor Bank" } }),
        BankNameModel::fromDict(Dict { { "bankCode", "BB" }, { "bankName", "Bayside Bank" } }) } });
    // Two rows carry the code CHQ under different names, so the saved code alone doesn't settle
    // which name is shown.
    api->onPayoutMechanism = test::FakeCreateFolioAPI::reply(PayoutMechanismListReply { true, "",
        std::vector<PayoutMechanismModel> { { "CHQ", "Cheque", true }, { "CHQ", "Cheque (local)", true }, { "NEFT", "NEFT", false } } });
    // The expected default, SB, is the second row, so simply taking the first one would fail the
    // test.
    api->onAccountType = test::FakeCreateFolioAPI::reply(AccountTypeListReply { true, "",
        std::vector<AccountTypeModel> { { "Current", "CA" }, { "Savings", "SB" } } });

    Recorder<BankNameRowsReply> banks(vm.bankNameList(api));
    Recorder<PayoutMechanismRowsReply> payouts(vm.payoutMechanismList(api));
    Recorder<AccountTypeRowsReply> types(vm.accountTypeList("01", api));
    // The replies are read after the clock has run; the checks below rely on all three having
    // arrived.
    clock.runUntilIdle();
    // The log also fixes the order of the requests and shows that the "01" given to
    // accountTypeList reaches the API.
    EXPECT_EQ(api->calls, (std::vector<std::string> { "bankName", "payoutMechanism", "accountType 01" }));
    EXPECT_EQ(form.bankName.value(), "Bayside Bank");
    EXPECT_FALSE(vm.bankDetailsModel->bankNameCode) << "showing the saved bank stores no code";
    EXPECT_EQ(form.payoutMechanism.value(), "Cheque (local)") << "the later row of a repeated code";
    // Unlike the saved bank, which is only shown, the default account type is written to the
    // model, both code and name.
    EXPECT_EQ(vm.bankDetailsModel->accountTypeCode, "SB") << "no saved code takes the default";
    EXPECT_EQ(form.accountType.value(), "Savings");
    EXPECT_EQ(vm.bankDetailsModel->accountType, "Savings");

    vm.resetAccountTypeValue();
    // The difference between unset and empty matters: an unset code took the default above, while
    // an empty one tells the next load that the choice was cleared on purpose.
    EXPECT_EQ(vm.bankDetailsModel->accountTypeCode, "") << "present but empty";
    // Loads the same list a second time, so the empty code is the only reason for a different
    // outcome.
    Recorder<AccountTypeRowsReply> again(vm.accountTypeList("01", api));
    clock.runUntilIdle();
    EXPECT_EQ(form.accountType.value(), "") << "no row is preselected after a reset";

    // The first row of the first reply, Arbor Bank with code AB. Reading it is possible only
    // because the clock has already delivered that reply.
    vm.updateSelectedBankDetail((*banks.values()[0].payload)[0]);
    // Rows made by hand work as well as loaded ones: the pick is stored from the row's own name
    // and code.
    vm.updateSelectedAccountDetail(AccountTypeViewModel { { "Current", "CA" } });
    vm.updateSelectedPayoutMechanismDetail(PayoutMechanismViewModel { { "NEFT", "NEFT", false } });
    // A pick goes two ways, its name back to the bound input and its code into the model.
    EXPECT_EQ(form.bankName.value(), "Arbor Bank");
    EXPECT_EQ(vm.bankDetailsModel->bankNameCode, "AB");
    EXPECT_EQ(vm.bankDetailsModel->accountTypeCode, "CA");
    EXPECT_EQ(vm.bankDetailsModel->payoutMechanismCode, "NEFT");
    EXPECT_EQ(form.payoutMechanism.value(), "NEFT");
}

TEST(BankDetailsViewModel, anEmptyAccountTypeListStoresNoDefaultAndABrokenListPreselectsNothing)
{
    test::ManualClockScope clock;
    BankDetailsViewModel vm(BankDetailsModel::fromDict(Dict::object()));
    BankForm form(vm);
    auto api = std::make_shared<test::FakeCreateFolioAPI>();
    // A successful reply with no rows: there is no SB to fall back on, so the code must stay unset
    // and not become an empty text, which would mean a reset.
    api->onAccountType = test::FakeCreateFolioAPI::reply(AccountTypeListReply { true, "", std::vector<AccountTypeModel> {} });
    // Success without a payload is a different case from an empty list, and the view model must
    // cope without rows to search.
    api->onBankName = test::FakeCreateFolioAPI::reply(BankNameListReply { true, "Unreadable", std::nullopt });
    Recorder<AccountTypeRowsReply> types(vm.accountTypeList("01", api));
    Recorder<BankNameRowsReply> banks(vm.bankNameList(api));
    clock.runUntilIdle();
    EXPECT_FALSE(vm.bankDetailsModel->accountTypeCode);
    // Stops the test here if no reply came, since the next lines index the first one.
    ASSERT_EQ(banks.values().size(), 1u);
    // The reply is passed on as it came, still successful and still without rows, and is not
    // turned into a failure.
    EXPECT_TRUE(banks.values()[0].success);
    EXPECT_FALSE(banks.values()[0].payload);
    EXPECT_EQ(form.bankName.value(), "");
}

TEST(BankDetailsViewModel, theOpeningMessageReadsAsOne)
{
    // Compares the plain text only, so the styling of the parts isn't covered here.
    EXPECT_EQ(BankDetailsViewModel::getAttributtedString().string(),
        "You are about to Add Bank Details.This bank details would be used for payout / redeem purposes.");
}

}
