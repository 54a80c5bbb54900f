// The purchase wizard driven as a person would: its pages, the scheme page's rules, the cut-off
// decision, the saved id, the review and the payment-mode chooser, against a scripted server.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/BottomView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/CutOffPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchDistributorOptionViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/View/CardTypeSelctionViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/MakePurchaseViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/OTMPaymentViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/CardTypeSelectionViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/OTMPaymentViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PaymentModeViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PurchaseReviewViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PurchaseSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/MakePurchaseViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseReviewViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseSchemeViewModel.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutConstraint.h"
#include "app/Shell/CancelAction.h"
#include "platform/ui/Label.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// With addlPurchase true the additional minimum applies, so the tests expect 1000 to pass and 999
// to fail, and 5000 plays no part as a limit. isGrowth false brings up the dividend row, and
// reinvestment not being applicable leaves payout as the choice. Tests that want the amount alone
// to decide Next copy these rules and set isGrowth to true.
Dict const dividendRules = { { "addlPurchase", true }, { "minAddlPurchaseAmt", 1000 }, { "minFirstPurchaseAmt", 5000 },
    { "isGrowth", false }, { "dividendReinvestmentApplicable", false } };

class PurchaseWizardScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // The view model, the folio and the saved flag are all set before showRoot, because showing
    // the wizard is what puts them to use. The caller keeps the returned pointer for as long as it
    // uses the pages.
    std::shared_ptr<MakePurchaseViewController> showWizard(std::optional<PurchaseRequestModel> request = std::nullopt)
    {
        auto wizard = instantiate<MakePurchaseViewController>(AppStoryboard::purchase);
        wizard->viewModel = std::make_shared<MakePurchaseViewModel>(std::move(request));
        // Replaces whatever folio the given request had, so a test that looks for the folio in a
        // request body finds F1 whichever request it passed.
        wizard->viewModel->requestModel.folioId = "F1";
        wizard->isSavedTransaction = true; // no previous distributor to look up
        showRoot(wizard);
        settle();
        return wizard;
    }

    // The scheme page is second in the wizard's order, after the distributor page. The cast is to
    // a reference, so another kind of page at that place throws std::bad_cast instead of giving a
    // null to check.
    PurchaseSchemeViewController& schemePage(MakePurchaseViewController& wizard)
    {
        return dynamic_cast<PurchaseSchemeViewController&>(*(*wizard.viewModel->orderedViewControllers)[1]);
    }

    /// Next on the distributor page, then a scheme chosen from the list and validated.
    PurchaseSchemeViewController& chooseScheme(MakePurchaseViewController& wizard, std::string const& type,
        Dict const& rules = dividendRules)
    {
        // Works from the distributor page with Next enabled, which is how showWizard leaves a new
        // purchase.
        EXPECT_TRUE(driver.tap(wizard.nextButton));
        auto& page = schemePage(wizard);
        // The reply is scripted before the tap, since opening the list is what asks for it. The
        // path ends in false because a new purchase is direct.
        script("/scheme/ALL/purchaseenabled/false/false",
            test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("S01", "Alpha Fund", type) }) } }));
        EXPECT_TRUE(driver.tap(page.listButton));
        settle();
        auto* list = dynamic_cast<SchemeListViewController*>(stack->topViewController());
        // GoogleTest's ASSERT macros return without a value and so can't stand in a function that
        // returns a page. The failure is recorded here, and the row is chosen only if there is a
        // list.
        EXPECT_NE(list, nullptr);
        // Choosing the row closes the step by asking for the scheme's rules, so their reply has to
        // be ready before the row is selected.
        script("/schemeValidation/purchase", test::envelope(true, "OK", rules));
        if (list)
            driver.selectRow(list->tableView, { 0, 0 });
        settle();
        return page;
    }

    // Replaces the amount: the field is cleared before the typing, so "1000" after "999" gives
    // 1000 and not 9991000. An empty text leaves the field empty. The driver's answers aren't
    // checked here, so a test that cares looks at the field or at Next.
    void typeAmount(PurchaseSchemeViewController& page, std::string const& text)
    {
        driver.tap(page.amountTextField);
        driver.clear(page.amountTextField);
        driver.type(page.amountTextField, text);
        settle();
    }
};

TEST_F(PurchaseWizardScreenTest, pagesTurnOnlyByTheButtonsWithTheirTitles)
{
    auto wizard = showWizard();
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Proceed");
    EXPECT_TRUE(wizard->previousButton->isHidden());
    EXPECT_TRUE(wizard->separatorImageView->isHidden());
    EXPECT_TRUE(wizard->nextButton->isEnabled()) << "a new purchase is direct, which is valid";
    // The pages refuse a swipe in either direction; the distributor page must still be the one in
    // front afterwards.
    EXPECT_FALSE(driver.swipePage(wizard->pageViewController.get(), ui::PageViewControllerNavigationDirection::Forward));
    EXPECT_TRUE(dynamic_cast<DistributorOptionViewController*>(wizard->pageViewController->viewControllers().front().get()));

    ASSERT_TRUE(driver.tap(wizard->nextButton));
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Review");
    EXPECT_FALSE(wizard->previousButton->isHidden());
    EXPECT_EQ(wizard->previousButton->alpha(), 1.0);
    // Next has two leading constraints and one is active at a time. Here Previous and the
    // separator are shown, so Next starts at the separator and not at the edge of the bottom view.
    EXPECT_TRUE(wizard->nextLeadingWithSeparatorConstraint->isActive());
    EXPECT_FALSE(wizard->nextLeadingWithBottomViewConstraint->isActive());
    EXPECT_EQ(wizard->pageViewController->viewControllers().front().get(), &schemePage(*wizard));
    EXPECT_FALSE(wizard->nextButton->isEnabled()) << "no scheme yet";
    EXPECT_EQ(wizard->nextButton->alpha(), 0.5);
    EXPECT_FALSE(driver.swipePage(wizard->pageViewController.get(), ui::PageViewControllerNavigationDirection::Reverse));
    // Turning the page is what writes the distributor choice into the request: a direct purchase
    // is stored as "N", and the scheme page is told the same through isDistributor.
    EXPECT_EQ(wizard->viewModel->requestModel.distributorModel->euinOpted, "N");
    EXPECT_EQ(schemePage(*wizard).isDistributor, false);

    ASSERT_TRUE(driver.tap(wizard->previousButton));
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Proceed");
    EXPECT_TRUE(wizard->nextButton->isEnabled()) << "the distributor page reports again as it shows";
}

TEST_F(PurchaseWizardScreenTest, theSchemeListFollowsTheDistributorChoice)
{
    // The two paths differ in their last segment alone, which is true when the purchase goes
    // through a distributor and false when it is direct.
    for (auto [through, path] : { std::pair { false, "/scheme/ALL/purchaseenabled/false/false" },
             std::pair { true, "/scheme/ALL/purchaseenabled/false/true" } }) {
        SCOPED_TRACE(path);
        DistributorModel distributor;
        distributor.euinOpted = through ? "Y" : "N";
        auto request = PurchaseRequestModel::fromDict(Dict::object());
        request->distributorModel = distributor;
        auto wizard = showWizard(request);
        wizard->viewModel->updateMakeSWPRequestModel(); // keep the given choice whatever the page holds
        // Next takes the choice from the page and not from the request, so the page's own model is
        // given the same value before the tap.
        auto first = std::dynamic_pointer_cast<DistributorOptionViewController>(wizard->viewModel->currentVC());
        first->viewModel->distributorModel.euinOpted = distributor.euinOpted;
        // The distributor's details aren't filled in, so the button is enabled by hand and the
        // page's own check plays no part in this test.
        wizard->nextButtonEnable(true);
        ASSERT_TRUE(driver.tap(wizard->nextButton));
        // An empty list is enough, as the test looks at the address asked for and not at the rows.
        script(path, test::envelope(true, "OK", Dict { { "schemeList", Dict::array() } }));
        ASSERT_TRUE(driver.tap(schemePage(*wizard).listButton));
        settle();
        EXPECT_TRUE(lastRequest().url.ends_with(path)) << lastRequest().url;
    }
}

TEST_F(PurchaseWizardScreenTest, theSchemePageAppliesTheSchemesRulesToTheAmount)
{
    auto wizard = showWizard();
    auto& page = chooseScheme(*wizard, "EQUITY");
    // Choosing the scheme sent the rules' request last, so lastRequest is that one and not the
    // request for the list.
    EXPECT_EQ(lastRequest().method, "POST");
    EXPECT_NE(lastRequest().body.find("\"schemeCode\":\"S01\""), std::string::npos);
    EXPECT_NE(lastRequest().body.find("\"folioNo\":\"F1\""), std::string::npos);
    auto const& model = page.viewModel->purchaseSchemeModel;
    EXPECT_EQ(model.investmentOption, "DIVIDEND");
    // "N" stands for payout: with reinvestment not applicable, payout is selected without a tap
    // and the other button can't be pressed.
    EXPECT_EQ(model.dividendOption, "N");
    EXPECT_TRUE(page.payoutButton->isSelected());
    EXPECT_FALSE(page.reinveestButton->isEnabled());
    EXPECT_FALSE(page.dividendView->isHidden());
    EXPECT_FALSE(page.amountView->isHidden());
    EXPECT_EQ(page.schemeNameLabel->text(), "Alpha Fund");

    struct Case {
        char const* text;
        char const* warning;
        bool next;
    };
    // 999 and 1000 stand on either side of the minimum, which itself passes. "1e5" and "1,000"
    // could be read as numbers but are refused for their characters. An empty field gives no
    // warning and still keeps Next disabled.
    Case const cases[] = {
        { "999", "Minimum amount should be ₹ 1000.0", false },
        { "1000", "", true },
        { "1e5", "Only numbers are allowed", false },
        { "1,000", "Only numbers are allowed", false },
        { "10 00", "Spaces are not allowed", false },
        { "", "", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        typeAmount(page, c.text);
        EXPECT_EQ(page.amountTextField->warningLabel->text(), c.warning);
        EXPECT_EQ(wizard->nextButton->isEnabled(), c.next);
    }
    // Typed once more because the last case left the field empty, and the words and the stored
    // amount need a valid one.
    typeAmount(page, "1000");
    EXPECT_EQ(page.amountsLabel->text(), "One Thousand Rupees Only");
    EXPECT_EQ(page.viewModel->purchaseSchemeModel.amount, 1000.0);
}

TEST_F(PurchaseWizardScreenTest, anAmountIsOnlyANumberAboveZero)
{
    auto wizard = showWizard();
    // These rules carry no minimum, so zero is the limit left: 0.5 is accepted at the end, while
    // "0" and "0.0" are not.
    auto& page = chooseScheme(*wizard, "EQUITY", Dict { { "isGrowth", true } });
    // A growth scheme has no dividend to pay out or reinvest, which the request marks with "Z" in
    // place of "Y" or "N".
    EXPECT_EQ(page.viewModel->purchaseSchemeModel.dividendOption, "Z");
    for (auto const* text : { "0", "0.0", "abc" }) {
        SCOPED_TRACE(text);
        typeAmount(page, text);
        EXPECT_FALSE(wizard->nextButton->isEnabled());
        // A refused text leaves no amount at all in the model, not a zero, so code that reads it
        // has to allow for an empty optional.
        EXPECT_FALSE(page.viewModel->purchaseSchemeModel.amount.has_value());
    }
    typeAmount(page, "0.5");
    EXPECT_TRUE(wizard->nextButton->isEnabled());
}

TEST_F(PurchaseWizardScreenTest, aPrefilledAmountMeetsTheSchemesMinimumOnceItsRulesArrive)
{
    // 500 lies below the 1000 that the rules set, and nothing is typed in this test, so the
    // warning can come only from checking the prefilled amount against the rules.
    auto request = PurchaseRequestModel::fromDict(Dict { { "schemeCode", "S01" }, { "amount", 500 } });
    auto wizard = showWizard(request);
    // Both replies are scripted before Next, because a page opened with a scheme code fetches the
    // list and the rules by itself, with no row tapped.
    script("/scheme/ALL/purchaseenabled/false/false",
        test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("S01", "Alpha Fund", "EQUITY") }) } }));
    script("/schemeValidation/purchase", test::envelope(true, "OK", dividendRules));
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    auto& page = schemePage(*wizard);
    // A prefilled amount is written from a number and so shows a decimal, "500.0", whereas a typed
    // one keeps the text as it was typed.
    EXPECT_EQ(page.amountTextField->text(), "500.0");
    EXPECT_EQ(page.schemeNameLabel->text(), "Alpha Fund");
    EXPECT_EQ(page.amountTextField->warningLabel->text(), "Minimum amount should be ₹ 1000.0");
    EXPECT_FALSE(wizard->nextButton->isEnabled());
}

TEST_F(PurchaseWizardScreenTest, anotherSchemeEmptiesTheAmountUntilOneIsTypedAgain)
{
    Dict growth = dividendRules;
    growth["isGrowth"] = true;
    struct Road {
        char const* why;
        // Without a request the scheme and amount are entered by hand; with one, the page fills
        // them in as it opens.
        std::optional<PurchaseRequestModel> request;
        char const* shown; // the amount the page opens with, once the scheme's rules came
    };
    // The three amounts are valid under the minimum of 1000, so Next is enabled before the scheme
    // changes and its later state tells of the change. The two that come from a request show a
    // decimal.
    Road const roads[] = {
        { "a new purchase", std::nullopt, "5000" },
        { "initiated again", PurchaseRequestModel::fromDict(Dict { { "schemeCode", "S01" }, { "amount", 5000 } }), "5000.0" },
        { "a saved purchase resumed",
            PurchaseRequestModel::fromDict(Dict { { "schemeCode", "S01" }, { "amount", 10000 }, { "transactionId", "T-4" } }),
            "10000.0" },
    };
    for (auto const& road : roads) {
        SCOPED_TRACE(road.why);
        // Scripted ahead of the wizard, since in these two cases turning to the scheme page is
        // enough to send both requests.
        if (road.request) {
            script("/scheme/ALL/purchaseenabled/false/false",
                test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("S01", "Alpha Fund", "EQUITY") }) } }));
            script("/schemeValidation/purchase", test::envelope(true, "OK", growth));
        }
        auto wizard = showWizard(road.request);
        // chooseScheme returns this same page, so the pointer names the wizard's second page
        // whichever branch runs.
        auto* page = &schemePage(*wizard);
        if (road.request) {
            ASSERT_TRUE(driver.tap(wizard->nextButton));
            settle();
        } else {
            page = &chooseScheme(*wizard, "EQUITY", growth);
            typeAmount(*page, road.shown);
        }
        ASSERT_EQ(page->amountTextField->text(), road.shown);
        ASSERT_TRUE(wizard->nextButton->isEnabled());

        // Another scheme from the list: its rules arrive after the field was emptied.
        script("/scheme/ALL/purchaseenabled/false/false",
            test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("S02", "Beta Fund", "EQUITY") }) } }));
        ASSERT_TRUE(driver.tap(page->listButton));
        settle();
        auto* list = dynamic_cast<SchemeListViewController*>(stack->topViewController());
        ASSERT_NE(list, nullptr);
        script("/schemeValidation/purchase", test::envelope(true, "OK", growth));
        driver.selectRow(list->tableView, { 0, 0 });
        settle();
        ASSERT_EQ(page->schemeNameLabel->text(), "Beta Fund");
        ASSERT_FALSE(page->amountView->isHidden());
        // The new rules have arrived by now and the amount row is shown, so an amount put back by
        // the rules' reply would be seen here.
        EXPECT_EQ(page->amountTextField->text(), "");
        EXPECT_EQ(page->amountsLabel->text().value_or(""), "");
        EXPECT_FALSE(wizard->nextButton->isEnabled()) << "no amount for this scheme yet";
        script("/transaction/purchase/save", test::envelope(true, "Saved", Dict { { "transactionId", "T-9" } }));
        ASSERT_TRUE(driver.tap(wizard->saveButton));
        settle();
        // Looks for the key and not for a value: the save must leave the amount out, or the old
        // scheme's amount would be stored with S02.
        EXPECT_FALSE(Dict::parse(lastRequest().body).contains("amount")) << lastRequest().body;

        // Leaving the page and coming back fills it from the request again, so an old amount kept
        // there would reappear at this point.
        ASSERT_TRUE(driver.tap(wizard->previousButton));
        settle();
        ASSERT_TRUE(driver.tap(wizard->nextButton));
        settle();
        EXPECT_EQ(page->amountTextField->text(), "") << "back on the page, still empty";
        EXPECT_FALSE(wizard->nextButton->isEnabled());

        // 6000 differs from the 5000 and 10000 used above, so an amount left over from the first
        // scheme can't pass for this one.
        typeAmount(*page, "6000");
        ASSERT_TRUE(wizard->nextButton->isEnabled());
        ASSERT_TRUE(driver.tap(wizard->nextButton));
        settle();
        // The clock stands at Tuesday 10:00, before the cut-off for an equity scheme, so Next
        // opens the review with no notice between.
        ASSERT_NE(dynamic_cast<PurchaseReviewViewController*>(stack->topViewController()), nullptr);
        auto const& sent = wizard->viewModel->requestModel.purchaseSchemeModel;
        ASSERT_TRUE(sent.has_value());
        EXPECT_EQ(sent->schemeCode, "S02");
        EXPECT_EQ(sent->amount, 6000.0) << "the review shows the amount typed for this scheme";
    }
}

// The Cancel alert over the amount being typed takes the keyboard away: no key reaches the amount
// until NO puts the alert away, and then they do. The scheme list opened over the amount takes the
// keys in its search bar.
TEST_F(PurchaseWizardScreenTest, noKeyReachesTheAmountUnderTheCancelAlert)
{
    Dict growth = dividendRules;
    growth["isGrowth"] = true;
    auto wizard = showWizard();
    auto& page = chooseScheme(*wizard, "EQUITY", growth);
    typeAmount(page, "5000");
    // Held as the general input type, which is what editedInput returns, so that the two pointers
    // can be compared.
    ui::TextInput* amount = page.amountTextField;
    ASSERT_EQ(driver.editedInput(), amount);

    ASSERT_TRUE(driver.tap(driver.find("cancelButton")));
    ASSERT_EQ(driver.alertMessage(), cancelTransactionMessage);
    // Being first responder and receiving keys are separate here: the field keeps its place under
    // the alert while the driver finds no input being edited.
    EXPECT_TRUE(page.amountTextField->isFirstResponder()) << "still edited, under the alert";
    EXPECT_EQ(driver.editedInput(), nullptr);
    EXPECT_FALSE(driver.type(amount, "7"));
    EXPECT_FALSE(driver.type(amount, "3"));
    EXPECT_FALSE(driver.deleteBackward(amount));
    EXPECT_EQ(page.amountTextField->text(), "5000");

    ASSERT_TRUE(driver.tapAlertAction("NO"));
    EXPECT_EQ(page.amountTextField->text(), "5000");
    EXPECT_TRUE(wizard->nextButton->isEnabled());
    ASSERT_EQ(driver.editedInput(), amount) << "the keyboard is back";
    // The key lands at the end, 5000 to 50001, and the deletion after it puts 5000 back for the
    // last check of the test.
    EXPECT_TRUE(driver.type(amount, "1"));
    EXPECT_EQ(page.amountTextField->text(), "50001");
    EXPECT_TRUE(driver.deleteBackward(amount));

    // Two schemes, so that the search has something to remove: "beta" leaves Beta Fund alone, and
    // the match ignores case.
    script("/scheme/ALL/purchaseenabled/false/false", test::envelope(true, "OK",
        Dict { { "schemeList", Dict::array({ test::scheme("S01", "Alpha Fund", "EQUITY"), test::scheme("S02", "Beta Fund", "EQUITY") }) } }));
    ASSERT_TRUE(driver.tap(page.listButton));
    settle();
    auto* list = dynamic_cast<SchemeListViewController*>(stack->topViewController());
    ASSERT_NE(list, nullptr);
    ui::TextInput* search = list->searchBar;
    ASSERT_EQ(driver.editedInput(), search);
    EXPECT_TRUE(driver.type(search, "beta"));
    EXPECT_EQ(list->dataSource.value().size(), 1u);
    EXPECT_EQ(page.amountTextField->text(), "5000");
}

TEST_F(PurchaseWizardScreenTest, reviewShowsTheCutOffNoticeByTheSchemeAndTheClock)
{
    struct Case {
        char const* why;
        char const* type;
        // Measured from the clock's start and not from the case before: 14:59 is 4 h 59 min, or
        // 17940 s, 15:00 is 18000 s, and five days after Tuesday is Sunday at 10:00.
        double secondsFromTuesdayTen;
        std::optional<bool> nonLiquidNotice; // none: the review opens
    };
    // 14:59 and 15:00 stand on either side of the cut-off, and 15:00 itself already brings the
    // notice. A new case goes in by its time, as the loop moves the clock forward from one to the
    // next.
    Case const cases[] = {
        { "liquid, Tuesday 10:00", "LIQUID", 0, false },
        { "equity, Tuesday 14:59", "EQUITY", 4 * 3600 + 59 * 60, std::nullopt },
        { "equity, Tuesday 15:00", "EQUITY", 5 * 3600, true },
        { "equity, Sunday", "EQUITY", 5 * 86400, true },
    };
    double elapsed = 0; // the shell's clock starts on Tuesday 1 December 2026, 10:00 UTC
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // Moves the clock by the difference alone: 0, 17940, 60 and 414000 seconds for the four
        // cases. Adding the full offset each time would put the third case almost five hours late.
        shell.clock.advance(c.secondsFromTuesdayTen - elapsed);
        elapsed = c.secondsFromTuesdayTen;
        auto wizard = showWizard();
        auto& page = chooseScheme(*wizard, c.type, Dict { { "isGrowth", true } });
        typeAmount(page, "5000");
        ASSERT_TRUE(driver.tap(wizard->nextButton));
        settle();
        auto* notice = dynamic_cast<CutOffPopUpViewController*>(wizard->presentedViewController());
        // The amount is already in the request while the notice is still waiting for its answer.
        EXPECT_EQ(wizard->viewModel->requestModel.purchaseSchemeModel->amount, 5000.0);
        // Asks whether a notice is expected, not which one: the liquid case holds false and still
        // comes in here, where the value is compared with the notice's own flag.
        if (c.nonLiquidNotice) {
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->isNoNLiquidPopup, *c.nonLiquidNotice);
            // OK is what carries the wizard on to the review, so the last check of the loop holds
            // with or without a notice.
            notice->okAction();
            settle();
        } else {
            EXPECT_EQ(notice, nullptr);
        }
        EXPECT_NE(dynamic_cast<PurchaseReviewViewController*>(stack->topViewController()), nullptr);
    }
}

TEST_F(PurchaseWizardScreenTest, aSavedIdStaysWithThePurchaseAcrossTheReview)
{
    auto wizard = showWizard(); // Tuesday 10:00: no cut-off notice
    auto& page = chooseScheme(*wizard, "EQUITY", Dict { { "isGrowth", true } });
    typeAmount(page, "5000");
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    auto* review = dynamic_cast<PurchaseReviewViewController*>(stack->topViewController());
    ASSERT_NE(review, nullptr);
    ASSERT_EQ(review->tableView->numberOfRows(0), 4);

    script("/transaction/purchase/save", test::envelope(true, "Saved", Dict { { "transactionId", "T-9" } }));
    ASSERT_TRUE(driver.tap(review->saveButton));
    settle();
    EXPECT_NE(lastRequest().body.find("\"amount\":5000"), std::string::npos);
    // The search covers the whole body, so the quoted key must not occur anywhere in it. Once a
    // save has returned T-9, the later ones have to carry it.
    EXPECT_EQ(lastRequest().body.find("\"id\""), std::string::npos) << "the first save creates the record";
    EXPECT_TRUE(driver.isTextShown("Saved"));

    review->backAction();
    settle();
    // This reply has no transactionId. The request sent with it must hold the T-9 that the
    // review's save received, which shows that the id came back to the wizard.
    script("/transaction/purchase/save", test::envelope(true, "Saved again", Dict::object()));
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    settle();
    EXPECT_NE(lastRequest().body.find("\"id\":\"T-9\""), std::string::npos) << lastRequest().body;
    // A refusal has no id either, so neither a success without one nor a failure may clear what is
    // stored; otherwise the next save would create a second record.
    script("/transaction/purchase/save", test::envelope(false, "Refused"));
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    settle();
    EXPECT_NE(lastRequest().body.find("\"id\":\"T-9\""), std::string::npos);
    EXPECT_EQ(wizard->viewModel->requestModel.transactionId, "T-9") << "a reply without an id keeps it";
}

TEST_F(PurchaseWizardScreenTest, theChooserOffersTheMandateForNonLiquidSchemesOnly)
{
    // The same mandate is returned for both schemes, so the missing OTM row of the liquid one
    // comes from its type and not from an empty list.
    Dict const mandates = Dict { { "bankList", Dict::array({ Dict { { "bankName", "Bank One" }, { "payoutId", "P7" } } }) } };
    for (auto [type, rows] : { std::pair { "EQUITY", 5 }, std::pair { "LIQUID", 4 } }) {
        SCOPED_TRACE(type);
        // No folio is set, which is why the body is expected to hold an empty folioNo.
        PurchaseRequestModel request;
        request.purchaseSchemeModel = PurchaseSchemeModel {};
        request.purchaseSchemeModel->schemeType = type;
        request.purchaseSchemeModel->amount = 5000;
        auto chooser = instantiate<PaymentModeViewController>(AppStoryboard::purchase);
        chooser->viewModel = PaymentModeViewModel { request, false };
        // Scripted before showRoot, because the chooser asks for the mandates as it is shown, for
        // a liquid scheme as well.
        script("/folio/otm", test::envelope(true, "OK", mandates));
        showRoot(chooser);
        settle();
        EXPECT_TRUE(lastRequest().url.ends_with("/folio/otm"));
        EXPECT_EQ(lastRequest().method, "POST");
        EXPECT_NE(lastRequest().body.find("\"transactionType\":\"purchase\""), std::string::npos);
        EXPECT_NE(lastRequest().body.find("\"folioNo\":\"\""), std::string::npos);
        std::vector<std::string> titles;
        for (auto const& row : chooser->paymentDataSource)
            titles.push_back(row.paymentTitle);
        std::vector<std::string> expected { "Select Payment Option", "Netbanking", "NEFT/RTGS", "ZORV Fund Transfer", "OTM" };
        // OTM is last in the list, so cutting it to 4 removes that title and leaves the order of
        // the others to be compared.
        expected.resize(static_cast<size_t>(rows));
        EXPECT_EQ(titles, expected);
        EXPECT_EQ(chooser->amountLabel->text(), "₹  5000.0");
    }
}

TEST_F(PurchaseWizardScreenTest, aTappedModeOpensItsPaymentScreenOverACopyOfTheRequest)
{
    PurchaseRequestModel request;
    request.folioId = "F1";
    request.transactionId = "T-1";
    request.purchaseSchemeModel = PurchaseSchemeModel {};
    request.purchaseSchemeModel->amount = 5000;
    auto chooser = instantiate<PaymentModeViewController>(AppStoryboard::purchase);
    chooser->viewModel = PaymentModeViewModel { request, false };
    script("/folio/otm", test::envelope(true, "OK", Dict { { "bankList", Dict::array({ Dict { { "payoutId", "P7" } } }) } }));
    showRoot(chooser);
    settle();
    // Checked with ASSERT because the rows are tapped by index below: 0 is the heading, 1
    // netbanking and 4 the mandate.
    ASSERT_EQ(chooser->paymentDataSource.size(), 5u);

    ASSERT_TRUE(driver.selectRow(chooser->tableView, { 0, 0 }));
    EXPECT_EQ(stack->topViewController(), chooser.get()) << "the heading opens nothing";

    script("/bank/list", test::envelope(true, "OK", Dict { { "bankList", Dict::array() } }));
    ASSERT_TRUE(driver.selectRow(chooser->tableView, { 1, 0 }));
    settle();
    auto* netBanking = dynamic_cast<CardTypeSelctionViewController*>(stack->topViewController());
    ASSERT_NE(netBanking, nullptr);
    EXPECT_EQ(netBanking->paymentType, PaymentType::netbanking);
    EXPECT_EQ(netBanking->viewModel->requestModel.transactionId, "T-1");
    // The chooser has to be on top again before its next row is tapped, or the mandate screen
    // would open over the netbanking one.
    stack->popViewController(false);
    settle();

    ASSERT_TRUE(driver.selectRow(chooser->tableView, { 4, 0 }));
    auto* mandate = dynamic_cast<OTMPaymentViewController*>(stack->topViewController());
    ASSERT_NE(mandate, nullptr);
    EXPECT_EQ(mandate->viewModel->transactionType, TransactType::purchase);
}

}

TEST_F(PurchaseWizardScreenTest, theAmountTakesTheHiddenDividendRowsPlaceAndTheBarStandsOverTheKeyboard)
{
    Dict growth = dividendRules;
    growth["isGrowth"] = true;
    auto wizard = showWizard();
    auto& page = chooseScheme(*wizard, "EQUITY", growth);
    ASSERT_TRUE(page.dividendView->isHidden());
    EXPECT_EQ(page.amountView->frame().minY(), page.dividendView->frame().minY()) << "no blank band for a growth scheme";
    // Sets the observable directly, with no new rules, to show that the amount moves back below
    // the dividend row when that row returns.
    page.viewModel->dividendViewShowObservable.accept(true);
    EXPECT_GT(page.amountView->frame().minY(), page.dividendView->frame().maxY());

    double foot = wizard->view()->bounds().height();
    EXPECT_EQ(wizard->bottomView->frame().maxY(), foot);
    driver.tap(page.amountTextField);
    settle();
    // Typing lifts the bar by 44, the height of the bar that the keyboard carries, and not by the
    // height of the keyboard.
    EXPECT_EQ(wizard->bottomView->frame().maxY(), foot - 44) << "Next clear of the keyboard's bar";
    EXPECT_TRUE(driver.tap(wizard->previousButton)) << "the bar takes taps while the keyboard is up";
    settle();
    EXPECT_EQ(wizard->bottomView->frame().maxY(), foot) << "the page's field gave up the keyboard";
}

// The Cancel alert over the amount being typed takes its keyboard away: the bar stands at rest
// under the alert, on the screen's foot with no band left under it, rides over the keyboard again
// once NO brings the keyboard back, and rests once more after Done.
using PurchaseWizardOnAPhoneTest = test::OnEachPhone<PurchaseWizardScreenTest>;

TEST_P(PurchaseWizardOnAPhoneTest, theBarRestsWhileTheCancelAlertHasTheKeyboard)
{
    Dict growth = dividendRules;
    growth["isGrowth"] = true;
    auto wizard = showWizard();
    auto& page = chooseScheme(*wizard, "EQUITY", growth);
    // Reads the frame anew at each call, in the window's coordinates, so it can be compared with
    // the phone's height.
    auto bar = [&] { return test::frameInWindow(*wizard->bottomView); };
    // Taken before the field is edited; the later checks compare the whole rectangle, so a change
    // of width or height would show as well.
    ui::Rect const atRest = bar();
    EXPECT_EQ(atRest.maxY(), GetParam().height) << "on the screen's foot";
    typeAmount(page, "5000");
    ui::Rect const riding = bar();
    EXPECT_EQ(riding.maxY(), GetParam().height - 44) << "over the keyboard's bar";

    ASSERT_TRUE(driver.tap(driver.find("cancelButton")));
    ASSERT_EQ(driver.alertMessage(), cancelTransactionMessage);
    // The field is still first responder, so the bar can't go by that alone: it comes down because
    // the keyboard is gone.
    ASSERT_TRUE(page.amountTextField->isFirstResponder());
    EXPECT_EQ(bar(), atRest) << "at rest under the alert";

    ASSERT_TRUE(driver.tapAlertAction("NO"));
    ui::TextInput* amount = page.amountTextField;
    ASSERT_EQ(driver.editedInput(), amount);
    EXPECT_EQ(bar(), riding) << "over the keyboard once more";

    ASSERT_TRUE(driver.dismissKeyboard());
    EXPECT_EQ(bar(), atRest);
    EXPECT_EQ(page.amountTextField->text(), "5000");
}

// Runs the test once for each size in phoneSizes, which GetParam returns, and phoneName gives each
// run its name.
INSTANTIATE_TEST_SUITE_P(Phones, PurchaseWizardOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

namespace {

// Built on a 320x568 phone.
class SmallPurchaseWizardScreenTest : private test::PhoneScreen, public PurchaseWizardScreenTest { };

}

// PhoneScreen is the first of the class's bases, and C++ builds bases in the order they are
// listed, so the small screen is in place before the wizard's fixture is built. Swapping the two
// would build the fixture first.
TEST_F(SmallPurchaseWizardScreenTest, theWizardAndItsPagesFitASmallPhone)
{
    auto wizard = showWizard();
    ui::Size screen { 320, 568 };
    EXPECT_EQ(wizard->view()->bounds().width(), 320);
    EXPECT_EQ(wizard->bottomView->frame().maxY(), 568) << "Save, Previous and Next on the screen";
    test::expectFitsAcross(*wizard->view(), screen);
    auto& page = chooseScheme(*wizard, "EQUITY");
    test::expectFitsAcross(*wizard->view(), screen);
    EXPECT_EQ(page.view()->bounds().width(), 320);
    // Back to the distributor page, as currentVC is cast to that type next and would give null
    // while the scheme page is in front.
    ASSERT_TRUE(driver.tap(wizard->previousButton));
    auto* distributor = dynamic_cast<DistributorOptionViewController*>(wizard->viewModel->currentVC().get());
    ASSERT_NE(distributor, nullptr);
    // Shown by hand, without choosing a distributor, so that its width is part of the last
    // measurement.
    distributor->euinOptionView->setHidden(false);
    test::expectFitsAcross(*wizard->view(), screen);
}
