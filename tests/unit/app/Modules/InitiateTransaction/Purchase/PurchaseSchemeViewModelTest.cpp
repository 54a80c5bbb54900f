// The purchase's scheme page: what the scheme's rules fix, what the option taps choose, and when
// the page is complete.
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseSchemeViewModel.h"

#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "platform/json/Dict.h"
#include "platform/rx/Subjects.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/NotExpected.h"
#include "tests/support/Recorder.h"
#include "tests/support/ValidationResultPrinter.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

/// Answers the scheme's rules the test gives and records what was asked; nothing else is expected.
class FakeSchemeRules final : public MakePurchaseTransactionAPI {
public:
    // Handed out as it stands when schemeValidation is called, so a test fills it before it asks
    // for the rules.
    PurchaseSchemeValidationReply reply;
    // One entry a call, the scheme code and the folio joined by "@": P1 and F1 give "P1@F1".
    // Comparing the whole list checks both arguments and that the rules were asked for once.
    std::vector<std::string> asked;

    // The transaction type has no name here and leaves no trace in the record, so a comparison
    // with asked says nothing about it.
    rx::Observable<PurchaseSchemeValidationReply> schemeValidation(std::string const& schemeCode, TransactType,
        std::string const& folioNumber) override
    {
        asked.push_back(schemeCode + "@" + folioNumber);
        return rx::just(reply);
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
    rx::Observable<PaymentBankListReply> bankListForOTM(std::string const&, TransactType) override
    {
        return test::notExpected<PaymentBankListReply>("bankListForOTM");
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

SchemeModel purchaseScheme(char const* code, char const* name)
{
    SchemeModel model;
    model.schemeCode = code;
    model.schemeName = name;
    model.schemeType = "EQUITY";
    return model;
}

TEST(PurchaseSchemeViewModelTest, theRulesFixTheOptionsAndTheMinimumAndANewSchemeWaitsForItsOwn)
{
    test::ManualClockScope clock;
    auto api = std::make_shared<FakeSchemeRules>();
    // The reply has no key for reinvestment, and "Y" is expected below, so a missing key counts as
    // allowed. It gives a first-purchase minimum and says nothing of additional purchases, so 1000
    // is the minimum that applies.
    api->reply = { true, "OK", PurchaseSchemeValidationModel::fromDict(Dict::parse(R"({"isGrowth":false,"minFirstPurchaseAmt":1000})")) };
    PurchaseSchemeViewModel vm(std::nullopt);
    rx::PublishSubject<std::string> amount;
    rx::PublishSubject<rx::Unit> reinvest;
    rx::PublishSubject<rx::Unit> payout;
    vm.bind({ .amount = amount.asObservable(), .schemeName = rx::Variable<std::string>(""), .reinvestTape = reinvest.asObservable(),
        .payoutTaps = payout.asObservable() });
    // The recorders subscribe before a scheme is chosen, so values sent while the page has neither
    // rules nor amount are kept too and belong in the lists expected below.
    test::Recorder<ValidationResult> checked(*vm.validatedAmountObservable);
    test::Recorder<bool> complete(*vm.allFieldValid);
    test::Recorder<bool> payoutChosen(*vm.payoutObserverable);

    vm.updateSchemeData(purchaseScheme("P1", "Harbour Equity Fund"));
    EXPECT_EQ(vm.purchaseSchemeModel.schemeType, "EQUITY");
    rx::DisposeBag bag;
    vm.schemeValidations(api, TransactType::purchase, "F1").subscribe([](PurchaseSchemeValidationReply const&) { }).disposed(bag);
    // The options are read once the pending work has run; read earlier, they could still be those
    // from before the reply.
    clock.runUntilIdle();
    EXPECT_EQ(api->asked, std::vector<std::string> { "P1@F1" });
    EXPECT_EQ(vm.purchaseSchemeModel.investmentOption, "DIVIDEND");
    EXPECT_EQ(vm.purchaseSchemeModel.dividendOption, "Y") << "reinvestment where allowed";
    EXPECT_TRUE(vm.dividendViewShowObservable.value());
    EXPECT_TRUE(vm.isReinvestObservable.value());

    amount.onNext("999");
    amount.onNext("1000");
    // The two empty results come before the typed amounts: 999 adds the failure and 1000 the
    // success, so an amount equal to the minimum passes.
    EXPECT_EQ(checked.values(), (std::vector<ValidationResult> { ValidationResult::empty(), ValidationResult::empty(),
                                    ValidationResult::failed("Minimum amount should be ₹ 1000.0"), ValidationResult::success() }));
    EXPECT_EQ(vm.purchaseSchemeModel.amount, 1000);
    payout.onNext(rx::Unit {});
    EXPECT_EQ(vm.purchaseSchemeModel.dividendOption, "N");
    // The tap's entry stands alone: the reinvestment chosen by the rules sent nothing to this
    // observable.
    EXPECT_EQ(payoutChosen.values(), std::vector<bool> { true });

    // The amount subject sends nothing more from here on, so the last false comes from the change
    // of scheme alone, though 1000 is still the latest amount typed.
    vm.updateSchemeData(purchaseScheme("P2", "Harbour Liquid Fund"));
    EXPECT_EQ(vm.schemeCode.value(), "P2");
    EXPECT_EQ(complete.values(), (std::vector<bool> { false, true, false }))
        << "complete with the rules and an amount at the minimum; another scheme waits for its own rules";
}

}
