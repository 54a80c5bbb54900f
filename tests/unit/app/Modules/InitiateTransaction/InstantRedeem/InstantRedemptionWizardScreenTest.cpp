// The instant-redemption wizard driven as a person would: folio and scheme, amount, the bank
// page in its eligibility mode, a reopened transaction, the review and the success screen.
#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/BottomView.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemAmountViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemReviewViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemSourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/MakeInstantRedeemViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/InstantRedeemSelectValueViewModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/MakeInstantRedeemViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/View/SelectBankViewController.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "platform/ui/Label.h"
#include "platform/ui/StackView.h"
#include "platform/ui/TableView.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/CustomViews/PickerOf.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Drives the instant-redemption wizard through taps, scripted server replies and a clock the test
// moves by hand, then reads back labels, button states and the requests that were sent. The
// fixture's helpers follow the flow: one brings up the wizard with its scheme list, one picks a
// scheme, one goes on to the amount page and one types there. A reply has to be scripted before
// the step that asks for it, and settle() has to run before the result is read. The pages sit in
// one ordered list in the wizard's view model, so a page reference a test has taken still serves
// after Previous.
Dict liquidScheme(std::string const& code, Dict maximum)
{
    // The maximum goes in as whatever JSON value the test passes, because its kind matters to the
    // page: the text "1234.567" is read as an amount, while the bare number 5000 ends up as no
    // maximum.
    return { { "schemeCode", code }, { "schemeName", "Fund " + code }, { "schemeType", "LIQUID" }, { "maxAmount", std::move(maximum) } };
}

// The payout id is built into the IFSC code and the account number, so P2 gives IFSC-P2 and AC-P2.
// A test can thus prove which row was taken even where two rows share a bank name. The eligibility
// flag passes through unchanged, since its letter case decides the outcome.
Dict bank(std::string const& name, std::string const& payoutId, std::string const& eligible, std::string const& info = "")
{
    return { { "bankName", name }, { "payoutId", payoutId }, { "ifscCode", "IFSC-" + payoutId }, { "accountNo", "AC-" + payoutId },
        { "bankEligible", eligible }, { "bankInfo", info } };
}

// The single folio is active, so the source page takes F1 without a tap, and wizardWithList can
// script the scheme list under F1's path.
Dict const redeemFolios = { { "folioList", Dict::array({ Dict { { "folioNumber", "F1" }, { "activeFlag", true } } }) } };

class InstantRedemptionWizardScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // Without a saved transaction the wizard keeps the view model it was instantiated with. A
    // saved one replaces that model before showRoot, so that the pages start from its fields and
    // not from a new flow.
    std::shared_ptr<MakeInstantRedeemViewController> showWizard(std::optional<Dict> saved = std::nullopt)
    {
        auto wizard = instantiate<MakeInstantRedeemViewController>(AppStoryboard::instantRedeem);
        if (saved)
            wizard->viewModel = std::make_shared<MakeInstantRedeemViewModel>(InstantRedeemModel::fromDict(*saved));
        showRoot(wizard);
        settle();
        return wizard;
    }

    InstantRedeemSourceSchemeViewController& sourcePage(MakeInstantRedeemViewController& wizard)
    {
        // The page order is a rule all three accessors rely on: source at 0, amount at 1, bank at
        // 2. The cast is to a reference, so a page out of place throws std::bad_cast here and is
        // not read as the wrong type.
        return dynamic_cast<InstantRedeemSourceSchemeViewController&>(*(*wizard.viewModel->orderedViewControllers)[0]);
    }
    InstantRedeemAmountViewController& amountPage(MakeInstantRedeemViewController& wizard)
    {
        return dynamic_cast<InstantRedeemAmountViewController&>(*(*wizard.viewModel->orderedViewControllers)[1]);
    }
    SelectBankViewController& bankPage(MakeInstantRedeemViewController& wizard)
    {
        return dynamic_cast<SelectBankViewController&>(*(*wizard.viewModel->orderedViewControllers)[2]);
    }

    /// A new wizard with folio F1 taken and its list in the scheme picker.
    std::shared_ptr<MakeInstantRedeemViewController> wizardWithList(Dict const& schemes, Dict const& banks = Dict::array())
    {
        // The folio reply must be in place before the wizard is shown, because the wizard asks for
        // folios as it appears. The scheme list is asked for only at the tap on the list button,
        // so its reply can be scripted afterwards.
        script("/folio/active/instantRedemption", test::envelope(true, "OK", redeemFolios));
        auto wizard = showWizard();
        script("/scheme/F1/instantRedemption", test::envelope(true, "OK", Dict { { "schemeList", schemes }, { "bankList", banks } }));
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
        // function that returns the wizard.
        EXPECT_TRUE(driver.tap("listButton"));
        settle();
        return wizard;
    }

    void chooseScheme(InstantRedeemSourceSchemeViewController& page, int row)
    {
        // The field takes the editing first, then the wheel is set, and Done commits the row. The
        // helper can be called again on the same page, where the new row replaces the earlier
        // choice.
        page.schemeTextField->becomeFirstResponder();
        test::pickerOf(page.schemeTextField)->selectRow(row, 0, false);
        page.schemeDoneTapped();
        settle();
    }

    void typeAmount(InstantRedeemAmountViewController& page, std::string const& text) { replaceText(page.valueTextField, text); }

    /// The reply to the amount page's question for the holding.
    void scriptHolding(double freeValue = 150000)
    {
        // The default of 150000 lies above the maximum of every scheme that the tests pair with
        // it, which leaves the scheme's maximum as the only upper limit in play.
        script("/transaction/folio/scheme-value", test::envelope(true, "OK", Dict { { "freeValueAmount", freeValue } }));
    }

    /// Next from the source page, to the amount page, which asks for the holding.
    void toAmountPage(MakeInstantRedeemViewController& wizard, double freeValue = 150000)
    {
        scriptHolding(freeValue);
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run and may fail as a consequence.
        ASSERT_TRUE(driver.tap(wizard.nextButton));
        settle();
    }
};

TEST_F(InstantRedemptionWizardScreenTest, aNewFlowTakesTheFirstActiveFolioAndFocusesItsPickerLater)
{
    // Neither entry has activeFlag set to true: F0 says false and F1 leaves the flag out. The
    // field therefore stays empty, and there is no folio to load schemes for.
    script("/folio/active/instantRedemption", test::envelope(true, "OK",
        Dict { { "folioList", Dict::array({ Dict { { "folioNumber", "F0" }, { "activeFlag", false } }, Dict { { "folioNumber", "F1" } } }) } }));
    auto wizard = showWizard();
    auto& page = sourcePage(*wizard);
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Proceed");
    EXPECT_EQ(page.folioTextField->text(), "") << "an inactive first folio is not taken";
    EXPECT_FALSE(page.folioTextField->isFirstResponder());
    // The delay runs on the shell's clock, so no real time passes. The check just before this line
    // shows that the list's arrival alone does not move the focus.
    shell.clock.advance(0.4);
    EXPECT_TRUE(page.folioTextField->isFirstResponder()) << "the folio picker opens 0.4 s after the list";
    EXPECT_TRUE(requestsTo("/scheme/").empty()) << "no list without a folio";

    // A second wizard gets its own reply on the same path. An empty list is a successful answer,
    // yet the investor is told of it by a toast.
    script("/folio/active/instantRedemption", test::envelope(true, "OK", Dict { { "folioList", Dict::array() } }));
    showWizard();
    EXPECT_TRUE(isToastShown("No folio found"));
}

// A field the investor takes before the folio picker's turn keeps the editing.
TEST_F(InstantRedemptionWizardScreenTest, theFolioPickerDoesNotOpenOverAFieldTakenMeanwhile)
{
    script("/folio/active/instantRedemption", test::envelope(true, "OK", redeemFolios));
    auto wizard = showWizard();
    auto& page = sourcePage(*wizard);
    // The scheme field is taken inside the 0.4 s. When the delayed step comes due it has to notice
    // that another field is being edited and leave the focus there.
    page.schemeTextField->becomeFirstResponder();
    shell.clock.advance(0.4);
    EXPECT_FALSE(page.folioTextField->isFirstResponder());
}

TEST_F(InstantRedemptionWizardScreenTest, theSchemesMaximumDecidesNext)
{
    // The three maximums are a text with too many decimals, a zero and a bare number, so that one
    // list covers a usable maximum, an empty one and one the page does not read.
    auto wizard = wizardWithList(Dict::array({ liquidScheme("A", "1234.567"), liquidScheme("B", "0"), liquidScheme("C", 5000) }));
    auto& page = sourcePage(*wizard);
    EXPECT_EQ(page.folioTextField->text(), "F1");
    EXPECT_TRUE(page.schemeTextField->isFirstResponder()) << "the list opens the scheme picker";
    struct Case {
        int row;
        char const* shown;
        bool next;
    };
    // Scheme A's "1234.567" is rounded to two decimals, shown as 1234.57, and turns Next on. B's
    // "0" is shown as 0.0 and keeps Next off. C's numeric 5000 leaves the label empty and Next off
    // as well.
    Case const cases[] = { { 0, "1234.57", true }, { 1, "0.0", false }, { 2, "", false } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.row);
        chooseScheme(page, c.row);
        EXPECT_EQ(page.availableAmountLabel->text(), c.shown);
        EXPECT_EQ(wizard->nextButton->isEnabled(), c.next);
    }

    // One bad element voids the whole list: scheme A is well formed, but the picker still has 0
    // rows, not 1.
    auto broken = wizardWithList(Dict::array({ liquidScheme("A", "1"), "B" }));
    auto* schemes = test::pickerOf(sourcePage(*broken).schemeTextField);
    ASSERT_NE(schemes, nullptr);
    EXPECT_EQ(schemes->numberOfRows(0), 0) << "a list with an element that is no object gives no rows";
}

TEST_F(InstantRedemptionWizardScreenTest, theAmountIsCheckedAgainstTheMinimumAndTheCurrentMaximum)
{
    // B's maximum of 6000 is above the minimum of 5000 but below the 8000 typed later, so changing
    // from A to B can fail on the maximum alone.
    auto wizard = wizardWithList(Dict::array({ liquidScheme("A", "100000"), liquidScheme("B", "6000") }));
    chooseScheme(sourcePage(*wizard), 0);
    toAmountPage(*wizard);
    auto& page = amountPage(*wizard);
    auto holdings = requestsTo("/transaction/folio/scheme-value");
    ASSERT_EQ(holdings.size(), 1u);
    // The holding belongs to a folio and scheme together, so both must be in the question. A wrong
    // code here would check the amount against another scheme's units.
    auto asked = Dict::parse(holdings[0].body);
    EXPECT_EQ(asked["folioNo"], "F1");
    EXPECT_EQ(asked["schemeCode"], "A");
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Next  >");
    EXPECT_TRUE(page.valueTextField->isFirstResponder());
    EXPECT_EQ(wizard->bottomView->frame().maxY(), wizard->view()->bounds().height() - 44)
        << "the amount focused as its page appears lifts Previous and Next over the keyboard's bar";
    EXPECT_EQ(page.infoLabel->text(), InstantRedeemAmountViewController::conditionsText);
    struct Case {
        char const* text;
        char const* warning;
        bool next;
        char const* words;
    };
    // Each refused text breaks one rule by as little as possible: 4999.99 is 0.01 under the
    // minimum, 100000.01 is 0.01 over the maximum, and 5000.125 is in range but has three
    // decimals. The accepted 5000 is the minimum itself, so that bound is inclusive. It comes last
    // because the model's amount is read after the loop.
    Case const cases[] = {
        { "4999.99", "Minimum amount should be ₹ 5000.0", false, "" },
        { "100000.01", "Maximum amount should be ₹ 100000.0", false, "" },
        { "abc", "Only numbers are allowed", false, "" },
        { "5000.125", "Amount can have at most 2 decimals", false, "" },
        { "5000", "", true, "Five Thousand Rupees Only" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        typeAmount(page, c.text);
        EXPECT_EQ(page.valueTextField->warningLabel->text(), c.warning);
        EXPECT_EQ(wizard->nextButton->isEnabled(), c.next);
        EXPECT_EQ(page.amoutSpellLabel->text(), c.words) << "only an amount the page takes is spelt";
    }
    EXPECT_EQ(page.viewModel->redeemSelectAmountModel.amount, 5000.0);

    // 8000 is fine under A's 100000 but not under B's 6000. The text is not touched again after
    // the scheme changes, so the warning below can only come from a fresh check as the page is
    // entered.
    typeAmount(page, "8000");
    EXPECT_TRUE(wizard->nextButton->isEnabled());
    ASSERT_TRUE(driver.tap(wizard->previousButton));
    chooseScheme(sourcePage(*wizard), 1);
    toAmountPage(*wizard);
    EXPECT_EQ(requestsTo("/transaction/folio/scheme-value").size(), 2u) << "another scheme, another holding";
    EXPECT_EQ(page.valueTextField->warningLabel->text(), "Maximum amount should be ₹ 6000.0") << "checked at once, not at the next edit";
    EXPECT_FALSE(wizard->nextButton->isEnabled());
    // A refused amount is set back to zero in the model, so the 8000 accepted for scheme A does
    // not stay behind for scheme B.
    EXPECT_EQ(page.viewModel->redeemSelectAmountModel.amount, 0.0);
}

TEST_F(InstantRedemptionWizardScreenTest, noMoreThanTheHoldingsFreeValueIsPaidOut)
{
    // A liquid holding worth ₹ 25,010 in a scheme whose instant maximum is ₹ 50,000.
    auto wizard = wizardWithList(Dict::array({ liquidScheme("A", "50000") }));
    chooseScheme(sourcePage(*wizard), 0);
    auto holding = test::envelope(true, "OK", Dict { { "freeValueAmount", 25010.0 } });
    // The delay opens a gap between the page's question and its answer. settle() alone does not
    // bring the reply; the clock has to move on by 1 s, and 6000 is typed before it does.
    holding.delay = 1;
    script("/transaction/folio/scheme-value", holding);
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    auto& page = amountPage(*wizard);
    typeAmount(page, "6000");
    EXPECT_FALSE(wizard->nextButton->isEnabled()) << "no amount passes before the holding is known";
    shell.clock.advance(1);
    settle();
    EXPECT_TRUE(wizard->nextButton->isEnabled()) << "the holding checks the amount typed while it was asked for";

    struct Case {
        char const* text;
        char const* warning;
        bool next;
    };
    // Two upper limits apply, 50000 from the scheme and 25010 from the holding. 30000 and 25010.01
    // break only the holding's, and 25010 exactly is allowed. 60000 breaks both and gets the
    // maximum's warning, so that limit has precedence.
    Case const cases[] = {
        { "30000", "Amount cannot exceed value of clear units available to redeem", false },
        { "25010.01", "Amount cannot exceed value of clear units available to redeem", false },
        { "25010", "", true },
        { "60000", "Maximum amount should be ₹ 50000.0", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        typeAmount(page, c.text);
        EXPECT_EQ(page.valueTextField->warningLabel->text(), c.warning);
        EXPECT_EQ(wizard->nextButton->isEnabled(), c.next);
    }
    EXPECT_EQ(requestsTo("/transaction/folio/scheme-value").size(), 1u) << "the same holding is asked for once";

    script("/transaction/folio/scheme-value", test::envelope(false, "No holdings in this scheme.", Dict::object()));
    ASSERT_TRUE(driver.tap(wizard->previousButton));
    // The scripted list holds only scheme A, so B is put straight into the source page's view
    // model. Its different code is what makes the amount page ask for a holding again.
    sourcePage(*wizard).viewModel->updateSourceSchemeModel(SchemeModel { "B", "Fund B", "LIQUID", "50000" });
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    EXPECT_TRUE(isToastShown("No holdings in this scheme."));
    EXPECT_FALSE(wizard->nextButton->isEnabled()) << "the first scheme's holding says nothing about this one";
}

TEST_F(InstantRedemptionWizardScreenTest, theBankPageShowsWhyAnAccountIsNotEligible)
{
    // The rows are an ineligible account with a reason, one marked with a small "n", and one
    // marked "Y". The first two share a bank name, so only the payout id and account number tell
    // them apart.
    auto wizard = wizardWithList(Dict::array({ liquidScheme("A", "100000") }),
        Dict::array({ bank("DBANK", "P1", "N", "IMPS is not enabled."), bank("DBANK", "P2", "n"), bank("OTHER", "P3", "Y") }));
    chooseScheme(sourcePage(*wizard), 0);
    toAmountPage(*wizard);
    typeAmount(amountPage(*wizard), "6000");
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    auto& page = bankPage(*wizard);
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Review");
    // Ineligible accounts are listed with the rest, so the investor can pick one and read why it
    // is refused.
    EXPECT_EQ(page.numberOfRowsInComponent(), 3);
    EXPECT_TRUE(requestsTo("/folio/scheme/bankList").empty()) << "the rows come from the folio's list";

    // The wheel is not moved before Done, so Done takes row 0, which is P1 with its flag "N".
    page.bankTextField->becomeFirstResponder();
    page.pickerViewDone();
    EXPECT_EQ(page.bankWarningLabel->text(), "IMPS is not enabled.");
    EXPECT_FALSE(page.warningStackView->isHidden());
    EXPECT_FALSE(wizard->nextButton->isEnabled());
    EXPECT_TRUE(page.payoutStackView->isHidden());

    // The flag is compared by exact case, so "n" does not count as "N": the warning of the earlier
    // choice goes and Next comes on. AC-P2 shows that the second DBANK row was taken and not the
    // first.
    page.bankTextField->becomeFirstResponder();
    page.pickerView->selectRow(1, 0, false);
    page.pickerViewDone();
    EXPECT_TRUE(page.warningStackView->isHidden()) << "\"n\" is eligible";
    EXPECT_TRUE(wizard->nextButton->isEnabled());
    EXPECT_EQ(page.accNumberLabel->text(), "AC-P2");
}

TEST_F(InstantRedemptionWizardScreenTest, aReopenedTransactionWaitsForItsSchemeAndKeepsItsOwnAccount)
{
    // Both accounts carry the name DBANK, and the saved one, P7, stands first. A match by bank
    // name that let the last row win would end on P8.
    auto list = test::envelope(true, "OK",
        Dict { { "schemeList", Dict::array({ liquidScheme("S1", "50000") }) },
            { "bankList", Dict::array({ bank("DBANK", "P7", "Y"), bank("DBANK", "P8", "Y") }) } });
    list.delay = 1;
    script("/scheme/F1/instantRedemption", list);
    auto saved = Dict::parse(R"({"folioNumber":"F1","schemeCode":"S1","schemeName":"Saved Fund","amount":"7000","id":"T5",
        "bankName":"DBANK","payoutId":"P7","ifscCode":"IFSC-P7"})");
    // The wizard is built here step by step, without showWizard, so that the first checks run
    // right after showRoot, before anything has settled.
    auto wizard = instantiate<MakeInstantRedeemViewController>(AppStoryboard::instantRedeem);
    wizard->viewModel = std::make_shared<MakeInstantRedeemViewModel>(InstantRedeemModel::fromDict(saved));
    showRoot(wizard);
    auto& page = sourcePage(*wizard);
    EXPECT_EQ(page.viewModel->maxAmount.value(), "") << "the saved amount is no maximum";
    EXPECT_FALSE(wizard->nextButton->isEnabled());
    // Once the list arrives, the saved scheme is looked up in it. The maximum appears as 50000.0,
    // and the list's name "Fund S1" takes the place of the saved "Saved Fund".
    shell.clock.advance(1);
    settle();
    EXPECT_TRUE(requestsTo("/folio/active").empty()) << "the saved folio is kept";
    EXPECT_EQ(page.availableAmountLabel->text(), "50000.0");
    EXPECT_EQ(page.schemeNameLabel->text(), "Fund S1");
    EXPECT_TRUE(wizard->nextButton->isEnabled());

    // The list that brought the saved scheme is on the scheme field's picker too.
    ASSERT_TRUE(driver.tap(page.schemeTextField));
    auto* schemes = test::pickerOf(page.schemeTextField);
    ASSERT_NE(schemes, nullptr);
    ASSERT_EQ(schemes->numberOfRows(0), 1);
    EXPECT_EQ(schemes->textForRow(0, 0), "Fund S1");
    // Cancel closes the picker without giving up the scheme, so Next can still lead on to the
    // amount page.
    page.schemeCancelTapped();
    settle();

    toAmountPage(*wizard);
    typeAmount(amountPage(*wizard), "7000");
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    auto& bankScreen = bankPage(*wizard);
    EXPECT_EQ(bankScreen.viewModel->bankModel.payoutId, "P7") << "not the last row of the same bank name";
    EXPECT_EQ(bankScreen.bankTextField->text(), "DBANK");
    EXPECT_TRUE(wizard->nextButton->isEnabled());

    // The reply succeeds but has empty data. The wizard must then keep T5, or a later step would
    // no longer refer to the reopened transaction.
    script("/transaction/redemption/save", test::envelope(true, "Saved", Dict::object()));
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    settle();
    auto body = Dict::parse(lastRequest().body);
    EXPECT_EQ(body["id"], "T5");
    EXPECT_EQ(body["payoutId"], "P7");
    // The saved amount was the text "7000"; what goes to the server is the number 7000.0 from the
    // amount page.
    EXPECT_EQ(body["amount"], 7000.0);
    EXPECT_EQ(body["isInstantRedemption"], true);
    EXPECT_EQ(wizard->viewModel->redeemRequestModel.transactionId, "T5") << "a reply without an id keeps it";
}

TEST_F(InstantRedemptionWizardScreenTest, theReviewApprovesAfterTheOnlineTermsAndOpensTheSuccessScreen)
{
    auto wizard = wizardWithList(Dict::array({ liquidScheme("A", "100000") }), Dict::array({ bank("DBANK", "P1", "Y") }));
    chooseScheme(sourcePage(*wizard), 0);
    toAmountPage(*wizard);
    typeAmount(amountPage(*wizard), "7500.5");
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    bankPage(*wizard).bankTextField->becomeFirstResponder();
    // Done on the untouched wheel takes row 0, the only account, which is eligible and so turns
    // Next on.
    bankPage(*wizard).pickerViewDone();
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    EXPECT_EQ(wizard->presentedViewController(), nullptr) << "no cut-off notice";
    auto* review = dynamic_cast<InstantRedeemReviewViewController*>(stack->topViewController());
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(driver.isTextShown("₹ 7500.5")) << "the amount as it is sent";
    EXPECT_TRUE(driver.isTextShown("Fund A"));
    EXPECT_TRUE(driver.isTextShown("AC-P1"));

    // The id in this reply is the one the approval must send later. T7 is followed from here
    // through the wizard's model into the body checked at the end.
    script("/transaction/redemption/save", test::envelope(true, "Saved", Dict { { "transactionId", "T7" } }));
    ASSERT_TRUE(driver.tap(review->saveButton));
    settle();
    EXPECT_EQ(wizard->viewModel->redeemRequestModel.transactionId, "T7");

    // Submit sends nothing yet. It presents the terms, and the approval goes out only on
    // agreement, which is why its reply can be scripted after the pop-up is up.
    ASSERT_TRUE(driver.tap(review->submitButton));
    settle();
    auto* terms = dynamic_cast<TermsPopUpViewController*>(review->presentedViewController());
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->transactionType, TransactType::instantRedeem);
    script("/transaction/instant/redemption/approve", test::envelope(true, "Approved", Dict { { "transactionId", "T7" } }));
    terms->agreeBtnAction();
    settle();
    auto body = Dict::parse(lastRequest().body);
    EXPECT_TRUE(lastRequest().url.ends_with("/transaction/instant/redemption/approve"));
    EXPECT_EQ(body["id"], "T7");
    EXPECT_FALSE(body.contains("accountNumber"));
    EXPECT_NE(dynamic_cast<TransactionSuccessViewController*>(stack->topViewController()), nullptr);
    EXPECT_TRUE(driver.isTextShown("You have successfully initiated a Instant Access Facility Transaction."));
}

}
