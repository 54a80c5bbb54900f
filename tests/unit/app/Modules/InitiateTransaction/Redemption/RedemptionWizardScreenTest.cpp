// The redemption wizard driven as a person would: source, value and payout bank pages, the
// saved id, the cut-off decision, the review, the approval and the success screen, against a
// scripted server.
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/Common/View/CutOffPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewBankTableViewCell.h"
#include "app/Modules/InitiateTransaction/Redemption/View/Cell/RedeemAmountTableViewCell.h"
#include "app/Modules/InitiateTransaction/Redemption/View/MakeRedemptionViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/RedeemReviewViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/RedeemSelectValueViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/SelectBankViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/MakeRedemptionViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemReviewViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemSelectValueViewModel.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/StackView.h"
#include "platform/ui/TableView.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// The first step a typed value is checked against: an amount of at least 1000 in multiples of 100,
// or at least 1 unit. The warnings expected in the value page test come from these numbers, so
// changing one here changes the texts there.
Dict const equityLimits = { { "minRedemptionAmt", 1000 }, { "minRedemptionUnit", 1 }, { "redeemAmtMultiples", 100 },
    { "schemeType", "EQUITY" } };
// The upper bound for the same checks: 50000 in amount or 100 units free to redeem. Taking all
// units puts this 100 into the request.
Dict const redeemableValue = { { "freeValueAmount", 50000 }, { "freeValueUnits", 100 } };

// Gives no row, the first row or both rows. The rows differ on purpose: the second names its
// account under accountNo and has neither a payout description nor a primary flag. Tests that read
// the account number or payout label therefore choose the first row.
Dict banks(int count)
{
    auto list = Dict::array();
    if (count > 0)
        list.push_back(Dict { { "bankName", "DEMO BANK" }, { "bankAcNo", "000111" }, { "ifscCode", "DEMO0000001" },
            { "payoutId", "P1" }, { "primaryFlag", false }, { "payoutDescription", "NEFT" } });
    if (count > 1)
        list.push_back(Dict { { "bankName", "OTHER BANK" }, { "accountNo", "000222" }, { "ifscCode", "OTHR0000002" },
            { "payoutId", "P2" } });
    return Dict { { "bankList", list } };
}

// Each helper scripts the reply before the tap or the showing that asks for it, then settles so
// that the page has taken the answer in. The page helpers build on one another: showWizard
// completes the source page, toValuePage needs that page to allow Next, and toBankPage needs a
// value the limits accept.
class RedemptionWizardScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    /// The wizard over a request rebuilt from `saved`, its source page completed from the
    /// folio's list and the holdings.
    std::shared_ptr<MakeRedemptionViewController> showWizard(Dict const& saved = { { "folioNumber", "F1" }, { "schemeCode", "S1" } })
    {
        // The scheme list is scripted for the code the request is rebuilt with, so the page can
        // find the saved scheme in it. Without a code the list holds a scheme with an empty one.
        auto code = dict::string(saved, "schemeCode").value_or("");
        // Must come before showRoot, because the source page sends its requests as it opens.
        scriptSource(code);
        auto wizard = instantiate<MakeRedemptionViewController>(AppStoryboard::redemption);
        wizard->viewModel = std::make_shared<MakeRedemptionViewModel>(RedeemModel::fromDict(saved));
        showRoot(wizard);
        settle();
        return wizard;
    }

    void scriptSource(std::string const& code, std::string const& type = "EQUITY")
    {
        std::string path = "/folio/schemes";
        // The path is put together from the app's own segments for a redemption, so the scripted
        // reply sits where the page will ask.
        for (auto const& segment : folioSchemesSegments(TransactType::redeem))
            path += "/" + segment;
        script(path, test::envelope(true, "OK", Dict { { "schemes", Dict::array({ test::scheme(code, "Alpha Fund", type) }) } }));
        // Asked as the page opens and again once the list has found the saved scheme.
        script("/transaction/folio/scheme-value", test::envelope(true, "OK", holding));
        script("/transaction/folio/scheme-value", test::envelope(true, "OK", holding));
    }

    /// The holding the source page is answered with.
    Dict holding = redeemableValue;

    // The wizard's pages are ordered source, value, bank, at indexes 0, 1 and 2. The cast is to a
    // reference, so a page of another type at this index throws and ends the test instead of
    // giving a null to follow.
    RedeemSelectValueViewController& valuePage(MakeRedemptionViewController& wizard)
    {
        return dynamic_cast<RedeemSelectValueViewController&>(*(*wizard.viewModel->orderedViewControllers)[1]);
    }

    SelectBankViewController& bankPage(MakeRedemptionViewController& wizard)
    {
        return dynamic_cast<SelectBankViewController&>(*(*wizard.viewModel->orderedViewControllers)[2]);
    }

    /// Next onto the value page, its limits answered.
    RedeemSelectValueViewController& toValuePage(MakeRedemptionViewController& wizard, Dict const& limits = equityLimits)
    {
        script("/schemeValidation/redemption", test::envelope(true, "OK", limits));
        // An EXPECT and not an ASSERT, since the fatal macros can only be used in functions
        // returning void and this one returns the page.
        EXPECT_TRUE(driver.tap(wizard.nextButton));
        settle();
        return valuePage(wizard);
    }

    /// A value typed, then Next onto the bank page, its list answered.
    SelectBankViewController& toBankPage(MakeRedemptionViewController& wizard, std::string const& value, int bankCount = 2)
    {
        auto& page = toValuePage(wizard);
        // Typed only after the limits have arrived, because the check of the text needs them. The
        // helper uses the equity limits, so the value passed in must fit those, as 2000 does: it
        // is over 1000 and a multiple of 100.
        replaceText(page.valueTextField, value);
        script("/folio/scheme/bankList", test::envelope(true, "OK", banks(bankCount)));
        EXPECT_TRUE(driver.tap(wizard.nextButton));
        settle();
        return bankPage(wizard);
    }

    /// The picker's first row taken with Done.
    void chooseFirstBank(SelectBankViewController& page)
    {
        // Done is called without moving the picker, which takes the row it opens on, the first.
        // With no rows it takes nothing.
        page.bankTextField->becomeFirstResponder();
        page.pickerViewDone();
        settle();
    }
};

TEST_F(RedemptionWizardScreenTest, aRebuiltUnitsRedemptionWalksItsPagesAndSavesItsOwnKeys)
{
    // Both scheme keys are present with different codes, and B from schemeCode has to win over A.
    // An amount of 0 beside 12.5 units is what makes this a redemption by units. The bank fields
    // and the id under "id" are there to show that a redemption does not take them over.
    auto wizard = showWizard(Dict::parse(R"({"folioNumber":"F1","sourceSchemeCode":"A","schemeCode":"B","amount":0,
        "units":12.5,"accountNumber":"111","bankName":"X","id":"T2"})"));
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Proceed");
    EXPECT_TRUE(wizard->previousButton->isHidden());
    EXPECT_EQ(wizard->viewModel->redeemRequestModel.sourceSchemeModel->schemeCode, "B");
    EXPECT_TRUE(wizard->nextButton->isEnabled()) << "the holding allows a redemption";

    auto& value = toValuePage(*wizard);
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Next  >");
    // The limits are asked by scheme code alone, without the folio; the bank list further down
    // needs both.
    EXPECT_EQ(Dict::parse(lastRequest().body), Dict::parse(R"({"schemeCode":"B"})"));
    // The mode follows from the saved figures: with no amount and 12.5 units the page opens on
    // units and shows them. The 12.5 lies between the minimum of 1 and the 100 free, so Next is on
    // without typing.
    EXPECT_TRUE(value.unitButton->isSelected());
    EXPECT_FALSE(value.amountButton->isSelected());
    EXPECT_EQ(value.valueTextField->text(), "12.5");
    EXPECT_TRUE(wizard->nextButton->isEnabled());

    script("/folio/scheme/bankList", test::envelope(true, "OK", banks(2)));
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    auto& bank = bankPage(*wizard);
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Review");
    EXPECT_TRUE(lastRequest().url.ends_with("/folio/scheme/bankList"));
    EXPECT_EQ(Dict::parse(lastRequest().body), Dict::parse(R"({"schemeCode":"B","folioNumber":"F1"})"));
    EXPECT_EQ(bank.bankTextField->text(), "") << "a rebuilt redemption carries no bank";
    EXPECT_TRUE(bank.bankTextField->isFirstResponder()) << "the rows open the picker";
    // Rows have arrived but none is taken yet, and an open picker does not count as a choice.
    EXPECT_FALSE(wizard->nextButton->isEnabled());

    script("/transaction/redemption/save", test::envelope(true, "Saved", Dict { { "transactionId", "T3" } }));
    // Save works while Next is disabled, so an unfinished redemption can be stored from the bank
    // page.
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    settle();
    auto body = Dict::parse(lastRequest().body);
    // T2 stood under "id", which the redemption model does not read, and T3 only comes with the
    // reply to this very request. The body therefore goes out as a new record.
    EXPECT_FALSE(body.contains("id"));
    EXPECT_EQ(body["units"], 12.5);
    // The written form is compared, so how the zero is put into the body counts and not just its
    // value.
    EXPECT_EQ(body["amount"].dump(), "0");
}

TEST_F(RedemptionWizardScreenTest, theSavedIdStaysAcrossRepliesWithoutOneAndFailures)
{
    auto wizard = showWizard();
    // The number 12 under transactionId is skipped because an id must be text, which leaves "77"
    // under trxnNo as the saved id.
    script("/transaction/redemption/save", test::envelope(true, "Saved", Dict { { "trxnNo", "77" }, { "transactionId", 12 } }));
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    settle();
    EXPECT_TRUE(isToastShown("Saved"));
    // The id is learned from the reply, so the first request could not carry one yet.
    EXPECT_FALSE(Dict::parse(lastRequest().body).contains("id"));

    // A successful reply with no id in it must not wipe the one already held. If it did, the next
    // save would go out without an id.
    script("/transaction/redemption/save", test::envelope(true, "Saved again", Dict::object()));
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    settle();
    EXPECT_EQ(Dict::parse(lastRequest().body)["id"], "77");

    // A server error, in contrast to the reply before it, leaves open whether the save took place.
    // The id has to survive this as well, so that a further save still names the same record.
    script("/transaction/redemption/save", net::FakeReply::json("{}", 500));
    shell.clock.advance(3); // the earlier toasts are gone
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    settle();
    EXPECT_EQ(Dict::parse(lastRequest().body)["id"], "77");
    // Waits for the toast instead of looking once after settling, as the failure may take longer
    // to reach the screen.
    EXPECT_TRUE(shell.runUntil([this] { return isToastShown(saveOutcomeUnknownMessage); })) << "no answer: it may be saved";
    EXPECT_EQ(wizard->viewModel->redeemRequestModel.transactionId, "77");
    // A failed save must not move the wizard. The index and the page the container really shows
    // are checked separately, since one could change without the other.
    EXPECT_EQ(wizard->viewModel->currentIndex.value(), 0);
    EXPECT_TRUE(dynamic_cast<SourceSchemeViewController*>(wizard->pageViewController->viewControllers().front().get()));
}

TEST_F(RedemptionWizardScreenTest, theValuePageChecksAgainstTheLimitsAndItsModes)
{
    auto wizard = showWizard();
    auto& page = toValuePage(*wizard);
    EXPECT_TRUE(page.amountButton->isSelected());
    EXPECT_FALSE(wizard->nextButton->isEnabled()) << "nothing typed";
    // The warning is the exact text under the field, empty when the value is accepted, and next is
    // whether the wizard's button is on afterwards.
    struct Case {
        char const* text;
        char const* warning;
        bool next;
    };
    // 1050 is over the minimum but no multiple of 100. 999.99 is no multiple either, yet the
    // minimum is the warning given, so that one takes precedence. 50000.01 passes the free amount
    // by 0.01. 1000.50 is accepted, so the fraction is not held against the multiple.
    Case const cases[] = {
        { "1050", "Please provide amount in multiple of ₹ 100.0", false },
        { "999.99", "Amount must be greater or equal to 1000.0", false },
        { "50000.01", "Amount cannot exceed value of clear units available to redeem", false },
        { "1000.50", "", true },
    };
    // The cases run on one page without a reset, so each text must also clear the warning left by
    // the one before it. The last case has to stay last: its 1000.50 is spelled out and found
    // again in the model below.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        replaceText(page.valueTextField, c.text);
        EXPECT_EQ(page.valueTextField->warningLabel->text(), c.warning);
        EXPECT_EQ(wizard->nextButton->isEnabled(), c.next);
    }
    EXPECT_EQ(page.amoutSpellLabel->text(), "One Thousand Point Five Rupees Only");

    // Changing the mode empties the field, because a figure typed as an amount means nothing as
    // units.
    ASSERT_TRUE(driver.tap(page.unitButton));
    EXPECT_EQ(page.valueTextField->text(), "");
    EXPECT_EQ(page.valueTextField->placeholder(), "Enter Units");
    // Half a unit is under the minimum of 1, so Next goes off. That gives the all-units step below
    // something to undo.
    replaceText(page.valueTextField, "0.5");
    EXPECT_EQ(page.valueTextField->warningLabel->text(), "Unit must be greater or equal to 1.0");
    EXPECT_FALSE(wizard->nextButton->isEnabled());

    // Taking all units hides the field, and the refused 0.5 no longer counts: the 100 free units
    // replace it and Next comes on.
    ASSERT_TRUE(driver.tap(page.allUnits));
    EXPECT_TRUE(page.valueTextField->isHidden());
    EXPECT_TRUE(wizard->nextButton->isEnabled());
    // The amount of 1000.5 typed earlier is still in the model beside the 100 units. Code reading
    // the model therefore has to go by its flags and not by which figure is filled.
    EXPECT_EQ(page.viewModel->redeemSelectAmountModel, (RedeemAmountModel { 1000.5, 100.0, false, true }));

    // Back to the source page and forward again with the scheme unchanged. No new reply is
    // scripted, as the limits already held are to be used.
    ASSERT_TRUE(driver.tap(wizard->previousButton));
    EXPECT_EQ(requestsTo("/schemeValidation/redemption").size(), 1u);
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    EXPECT_EQ(requestsTo("/schemeValidation/redemption").size(), 1u) << "the same scheme asks no limits again";
    EXPECT_TRUE(wizard->nextButton->isEnabled()) << "the page reports again as it shows";
}

TEST_F(RedemptionWizardScreenTest, limitsWithTheMinimumAsTextRefuseTextThatIsNoNumber)
{
    auto wizard = showWizard();
    // The minimum comes as the text "1000" and the other limits are absent. Text such as abc must
    // still be refused with its own warning, and no words may be spelled for it.
    auto& page = toValuePage(*wizard, Dict { { "minRedemptionAmt", "1000" } });
    replaceText(page.valueTextField, "abc");
    EXPECT_EQ(page.valueTextField->warningLabel->text(), "Only numbers are allowed");
    EXPECT_FALSE(wizard->nextButton->isEnabled());
    EXPECT_EQ(page.amoutSpellLabel->text(), "");
}

TEST_F(RedemptionWizardScreenTest, aFolioWithoutPayoutBanksAsksOnceAndAgainOnlyWhenTapped)
{
    auto wizard = showWizard();
    // The value 2000 is good, so what keeps Next off on the bank page is the empty list alone.
    auto& page = toBankPage(*wizard, "2000", 0);
    EXPECT_EQ(requestsTo("/folio/scheme/bankList").size(), 1u);
    // With no rows there is nothing to pick from, so the picker is not opened by itself.
    EXPECT_FALSE(page.bankTextField->isFirstResponder());
    EXPECT_FALSE(wizard->nextButton->isEnabled());
    // Done on an empty picker has no row to take. It must neither fail nor leave a choice that
    // would enable Next.
    page.pickerViewDone();
    EXPECT_FALSE(wizard->nextButton->isEnabled());

    // The second answer is empty too. If an empty answer led to another request by itself, the
    // count would go beyond the 2 expected: one for opening the page and one for the tap.
    script("/folio/scheme/bankList", test::envelope(true, "OK", banks(0)));
    ASSERT_TRUE(driver.tap(page.bankTextField));
    settle();
    EXPECT_EQ(requestsTo("/folio/scheme/bankList").size(), 2u) << "one request per tap, not a stream";
}

TEST_F(RedemptionWizardScreenTest, theBankPageKeepsItsChoiceUntilTheSchemeChanges)
{
    auto wizard = showWizard();
    auto& page = toBankPage(*wizard, "2000");
    EXPECT_EQ(page.titleForRow(1), "OTHER BANK");
    // The details stay hidden until a bank is chosen, even though the rows are already there.
    EXPECT_TRUE(page.bankDetailStackView->isHidden());
    chooseFirstBank(page);
    EXPECT_TRUE(wizard->nextButton->isEnabled());
    EXPECT_EQ(page.bankTextField->text(), "DEMO BANK");
    EXPECT_EQ(page.accNumberLabel->text(), "000111");
    EXPECT_EQ(page.ifscCodeLabel->text(), "DEMO0000001");
    EXPECT_EQ(page.payoutLabel->text(), "NEFT");
    EXPECT_FALSE(page.bankDetailStackView->isHidden());
    EXPECT_FALSE(page.payoutStackView->isHidden());

    // To the value page and back. The scheme is still S1, so the choice and the list are both kept
    // and no second request goes out.
    ASSERT_TRUE(driver.tap(wizard->previousButton));
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    EXPECT_EQ(page.bankTextField->text(), "DEMO BANK");
    EXPECT_TRUE(wizard->nextButton->isEnabled());
    EXPECT_EQ(requestsTo("/folio/scheme/bankList").size(), 1u);

    // Back to the first page, where another scheme is chosen.
    ASSERT_TRUE(driver.tap(wizard->previousButton));
    ASSERT_TRUE(driver.tap(wizard->previousButton));
    // Two steps back from the bank page end on the source page. The reference cast confirms it, as
    // any other page would throw here.
    auto& source = dynamic_cast<SourceSchemeViewController&>(*wizard->viewModel->currentVC());
    auto other = SourceSchemeModel::fromDict({ { "folioNumber", "F1" }, { "schemeCode", "S2" } });
    // The name and the redeemable value are set by hand because fromDict does not read them from
    // the dictionary.
    other.schemeName = "Beta Fund";
    other.schemeValue = SchemeValueModel::fromDict(redeemableValue);
    source.viewModel->setSourceSchemeModel(other);
    // The scheme was put straight into the view model without touching the list, so the button is
    // switched on here for the tap that follows.
    wizard->nextButtonEnable(true);
    // The refused reply is what makes the point. S1's limits have to be dropped when the scheme
    // changes and not when new ones arrive, or a value for S2 would be checked against them.
    script("/schemeValidation/redemption", test::envelope(false, ""));
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    EXPECT_FALSE(wizard->nextButton->isEnabled()) << "scheme S1's limits are gone until S2's arrive";
    EXPECT_FALSE(valuePage(*wizard).viewModel->validationModel);
    EXPECT_EQ(requestsTo("/schemeValidation/redemption").size(), 2u);
    // Without limits the value page keeps Next off. It is forced on so that the bank page can be
    // reached with the new scheme.
    wizard->nextButtonEnable(true);
    script("/folio/scheme/bankList", test::envelope(true, "OK", banks(1)));
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    // The page object is the same one as before, so an empty field shows that the new scheme
    // cleared the earlier choice. The request must name S2.
    EXPECT_EQ(page.bankTextField->text(), "");
    EXPECT_TRUE(page.bankDetailStackView->isHidden());
    EXPECT_FALSE(wizard->nextButton->isEnabled());
    EXPECT_EQ(Dict::parse(lastRequest().body), Dict::parse(R"({"schemeCode":"S2","folioNumber":"F1"})"));
}

TEST_F(RedemptionWizardScreenTest, reviewComesAfterTheCutOffNoticeForSchemesThatAreNotLiquid)
{
    // The time is an offset from the clock's start and not from the case before. Since the clock
    // is only moved forward, the cases have to stand in ascending order of it.
    struct Case {
        char const* why;
        char const* type;
        double secondsFromTuesdayTen;
        bool notice;
    };
    // 86400 + 5 * 3600 is one day and five hours after Tuesday 10:00, so Wednesday 15:00, and 5 *
    // 86400 is Sunday 10:00. The type is compared with its case: "Liquid" gets the notice and
    // "LIQUID" does not, even on a Sunday.
    Case const cases[] = {
        { "\"Liquid\" is not liquid, Wednesday 15:00", "Liquid", 86400 + 5 * 3600, true },
        { "LIQUID on Sunday", "LIQUID", 5 * 86400, false },
        { "equity on Sunday", "EQUITY", 5 * 86400, true },
    };
    double elapsed = 0; // the shell's clock starts on Tuesday 1 December 2026, 10:00 UTC
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // Moves by the difference only: 104400 seconds for the first case, 327600 for the second
        // and 0 for the third, which shares its Sunday.
        shell.clock.advance(c.secondsFromTuesdayTen - elapsed);
        elapsed = c.secondsFromTuesdayTen;
        auto wizard = showWizard();
        auto limits = equityLimits;
        // The type that decides about the notice is the one sent with the limits. It is changed in
        // a copy, so the shared limits stay as they are for the other tests.
        limits["schemeType"] = c.type;
        auto& value = toValuePage(*wizard, limits);
        replaceText(value.valueTextField, "2000");
        script("/folio/scheme/bankList", test::envelope(true, "OK", banks(1)));
        ASSERT_TRUE(driver.tap(wizard->nextButton));
        settle();
        chooseFirstBank(bankPage(*wizard));
        ASSERT_TRUE(driver.tap(wizard->nextButton));
        settle();
        // The cast gives null both when nothing is presented and when something else is, so one
        // comparison covers the two outcomes.
        auto* notice = dynamic_cast<CutOffPopUpViewController*>(wizard->presentedViewController());
        EXPECT_EQ(notice != nullptr, c.notice);
        if (notice) {
            EXPECT_TRUE(notice->isNoNLiquidPopup);
            // The review waits for this confirmation. Where there is no notice the tap on Next has
            // already led to it, so the check after the branch holds for each case.
            notice->okAction();
            settle();
        }
        EXPECT_NE(dynamic_cast<RedeemReviewViewController*>(stack->topViewController()), nullptr);
    }
}

TEST_F(RedemptionWizardScreenTest, theReviewSavesApprovesAndOpensTheSuccessScreen)
{
    auto wizard = showWizard();
    // LIQUID keeps the cut-off notice away, so Next leads straight to the review. No multiple is
    // given and the minimum is 500, which lets 1500.75 through.
    auto& value = toValuePage(*wizard, Dict { { "minRedemptionAmt", 500 }, { "schemeType", "LIQUID" } });
    replaceText(value.valueTextField, "1500.75");
    script("/folio/scheme/bankList", test::envelope(true, "OK", banks(2)));
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    chooseFirstBank(bankPage(*wizard));
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    // Held as a shared pointer, so the review outlives any change of the stack and can still be
    // used and compared after the success screen has come.
    auto review = std::dynamic_pointer_cast<RedeemReviewViewController>(stack->topViewController()->shared_from_this());
    ASSERT_TRUE(review);
    ASSERT_EQ(review->tableView->numberOfRows(0), 3);
    EXPECT_TRUE(driver.isTextShown("₹ 1500.75"));
    EXPECT_TRUE(driver.isTextShown("Alpha Fund"));
    EXPECT_TRUE(driver.isTextShown("DEMO BANK"));
    EXPECT_TRUE(driver.isTextShown("Scheme Details"));

    script("/transaction/redemption/save", test::envelope(true, "Saved", Dict { { "transactionId", "T-9" } }));
    ASSERT_TRUE(driver.tap(review->saveButton));
    settle();
    EXPECT_TRUE(isToastShown("Saved"));
    // Kept to be compared with the approval's body at the end. It was the first save, so it has no
    // id in it.
    auto saveBody = Dict::parse(lastRequest().body);
    EXPECT_EQ(wizard->viewModel->redeemRequestModel.transactionId, "T-9") << "the wizard keeps the review's id";
    // Must be fatal, because the next line reads the key out of the optional.
    ASSERT_TRUE(wizard->viewModel->redeemRequestModel.saveKey);
    EXPECT_EQ(saveBody["idempotencyKey"], *wizard->viewModel->redeemRequestModel.saveKey) << "the review saves under the flow's key";
    // The key is checked on its own above and taken out here, so that the later comparison is
    // about the transaction's own fields.
    saveBody.erase("idempotencyKey");

    // Submit does not send anything by itself: the terms come first, and agreeing to them sends
    // the approval.
    ASSERT_TRUE(driver.tap(review->submitButton));
    settle();
    auto* terms = dynamic_cast<TermsPopUpViewController*>(review->presentedViewController());
    ASSERT_NE(terms, nullptr);
    script("/transaction/redemption/approve", test::envelope(false, "Refused"));
    terms->agreeBtnAction();
    settle();
    EXPECT_TRUE(isToastShown("Refused"));
    EXPECT_EQ(stack->topViewController(), review.get()) << "a refused approval keeps the review";
    // A missing key would read as empty text and fail the length check. 36 is the length of a UUID
    // in text form, 32 digits and 4 hyphens.
    auto key = dict::string(Dict::parse(lastRequest().body), "idempotencyKey").value_or("");
    EXPECT_EQ(key.size(), 36u) << "every approve carries the review's key";

    // The answer never comes: the outcome is not known, and no retry is invited.
    script("/transaction/redemption/approve", net::FakeReply::failure(net::Error::Kind::TimedOut));
    review->agreeButtonClicked();
    // The failure goes past the retry hook on its own thread first.
    EXPECT_TRUE(shell.runUntil([&] { driver.settle(); return driver.alert() != nullptr; }));
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->message(), approvalOutcomeUnknownMessage);
    // The alert has to be dismissed before going on. The review stays on top afterwards, so the
    // user is not told of a success that nobody has confirmed.
    ASSERT_TRUE(driver.tapAlertAction("OK"));
    settle();
    EXPECT_EQ(stack->topViewController(), review.get());

    script("/transaction/redemption/approve", test::envelope(true, "Approved", Dict { { "data", "R-42" } }));
    // The third approval, after a refusal and a timeout. It must repeat the key of the first, so
    // that the server can tell a repeated attempt from a second redemption.
    review->agreeButtonClicked();
    settle();
    EXPECT_TRUE(lastRequest().url.ends_with("/transaction/redemption/approve"));
    auto body = Dict::parse(lastRequest().body);
    // T-9 came with the review's own save, and P1 belongs to the first row of the bank list.
    EXPECT_EQ(body["id"], "T-9");
    EXPECT_EQ(body["amount"], 1500.75);
    EXPECT_EQ(body["payoutId"], "P1");
    EXPECT_EQ(body["idempotencyKey"], key) << "the retry carries the same key";
    // Exactly the two fields that the saved copy lacks are removed, so any other difference
    // between what was saved and what is approved fails the comparison.
    body.erase("id");
    body.erase("idempotencyKey");
    EXPECT_EQ(body, saveBody) << "approval sends the saved body, with its id and the key";
    auto* success = dynamic_cast<TransactionSuccessViewController*>(stack->topViewController());
    ASSERT_NE(success, nullptr);
    EXPECT_TRUE(driver.isTextShown("You have successfully initiated a Redemption Transaction."));
    EXPECT_FALSE(success->markFavButton->isHidden());
}

TEST_F(RedemptionWizardScreenTest, unitsTheServerSentGoBackAsReceivedHoweverManyDecimals)
{
    // Three, four and five decimals. Typed units may have three at most, so the last two show that
    // figures from the server are exempt from that rule.
    for (auto const* units : { "250.125", "250.1234", "250.12345" }) {
        SCOPED_TRACE(units);
        auto const received = std::stod(units);
        // Set before showWizard, which scripts the holding as it stands at that moment.
        holding = Dict { { "freeValueAmount", 50000 }, { "freeValueUnits", received } };
        auto wizard = showWizard();
        auto& page = toValuePage(*wizard);
        ASSERT_TRUE(driver.tap(page.allUnits));
        EXPECT_EQ(page.valueTextField->warningLabel->text().value_or(""), "");
        EXPECT_TRUE(wizard->nextButton->isEnabled()) << "all free units";
        script("/transaction/redemption/save", test::envelope(true, "Saved", Dict::object()));
        ASSERT_TRUE(driver.tap(wizard->saveButton));
        settle();
        // The same double is compared without a tolerance, so rounding to three decimals on the
        // way, 250.1234 to 250.123, would fail.
        EXPECT_EQ(Dict::parse(lastRequest().body)["units"], received);

        // The second way in: the units come from a saved request instead of the all-units button.
        // They appear in the field digit for digit and have to pass unedited.
        auto reopened = showWizard(Dict { { "folioNumber", "F1" }, { "schemeCode", "S1" }, { "amount", 0 }, { "units", received } });
        auto& again = toValuePage(*reopened);
        EXPECT_EQ(again.valueTextField->text(), units);
        EXPECT_EQ(again.valueTextField->warningLabel->text().value_or(""), "");
        EXPECT_TRUE(reopened->nextButton->isEnabled()) << "a reopened redemption's units";
        EXPECT_EQ(again.viewModel->redeemSelectAmountModel.units, received);
    }

    // Back to 100 free units. The 25.0123 typed below lies well within them, so only its decimals
    // can be the reason for refusing it.
    holding = redeemableValue;
    auto wizard = showWizard(Dict { { "folioNumber", "F1" }, { "schemeCode", "S1" }, { "amount", 0 }, { "units", 25.01234 } });
    auto& page = toValuePage(*wizard);
    // Shorter than the 25.01234 the request was opened with and still refused. The exemption
    // belongs to the received figure and ends with the first edit.
    replaceText(page.valueTextField, "25.0123");
    EXPECT_EQ(page.valueTextField->warningLabel->text(), "Units can have at most 3 decimals") << "once edited, the units are typed";
    EXPECT_FALSE(wizard->nextButton->isEnabled());
}

using RedemptionPagesOnAPhoneTest = test::OnEachPhone<RedemptionWizardScreenTest>;

// Each warning under the value takes the place of the amount in words, just above the exit load
// link; a long bank name takes a second line and pushes the rows under it.
TEST_P(RedemptionPagesOnAPhoneTest, nothingUnderTheValueOrTheBankIsCutOrLeftBlank)
{
    holding = { { "freeValueAmount", 50000 }, { "freeValueUnits", 100 } };
    auto wizard = showWizard();
    auto& page = toValuePage(*wizard);
    auto* exitLoad = driver.find("exitLoadButton");
    ASSERT_NE(exitLoad, nullptr);
    // The first two values bring a warning, for the multiple and for the free amount, and the
    // third brings the words. Both branches below are therefore taken on each phone size.
    for (char const* typed : { "1050", "50000.01", "1000.50" }) {
        SCOPED_TRACE(typed);
        replaceText(page.valueTextField, typed);
        settle();
        // The words' lines are centred in their label's two-line room.
        if (page.amoutSpellLabel->isHidden())
            test::expectStackedWithin(*page.valueTextField->warningLabel, *exitLoad, 16);
        else
            test::expectStackedWithin(*page.amoutSpellLabel, *exitLoad, 40);
        test::expectNoOverlap({ page.valueTextField->warningLabel.get(), page.amoutSpellLabel.get(), exitLoad });
    }

    // Exactly the minimum, and a multiple of 100, so Next is on again for the way to the bank
    // page.
    replaceText(page.valueTextField, "1000");
    Dict western { { "bankName", "Western Co-operative Bank" }, { "bankAcNo", "000111" }, { "ifscCode", "WCOB0000001" },
        { "payoutId", "P1" }, { "primaryFlag", false }, { "payoutDescription", "NEFT" } };
    script("/folio/scheme/bankList", test::envelope(true, "OK", Dict { { "bankList", Dict::array({ western }) } }));
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    auto& bank = bankPage(*wizard);
    chooseFirstBank(bank);
    ASSERT_EQ(bank.bankNameLabel->text(), "Western Co-operative Bank");
    // Listed from top to bottom as they stand on the page, because the loop below measures each
    // row against the one before it.
    std::vector<ui::View const*> rows { bank.bankNameLabel.get(), bank.accNumberLabel.get(), bank.ifscCodeLabel.get(), bank.payoutLabel.get() };
    test::expectNoOverlap(rows);
    for (size_t index = 1; index < rows.size(); ++index)
        test::expectStackedWithin(*rows[index - 1], *rows[index], 16);
    // It is the view holding each label that is checked against its own parent, so a row that grew
    // for a second line must still fit.
    for (auto const* row : rows)
        test::expectInsideParent(*row->superview());
}

// The parameterised test runs only through this line, once for each phone size, with the phone's
// name in the test's name.
INSTANTIATE_TEST_SUITE_P(Phones, RedemptionPagesOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}
