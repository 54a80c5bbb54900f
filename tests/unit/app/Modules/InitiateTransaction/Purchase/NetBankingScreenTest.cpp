// The net-banking payment driven as a person would, against scripted server replies.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/Common/View/NetbankingPopupViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/CardTypeSelctionViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PaymentWebViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/CardTypeSelectionViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/services/KeyboardManager.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "platform/ui/WebView.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/Purchase/PaymentTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Takes the payment screen from the bank list to the gateway page and checks each request on the
// way. A test pushes the screen, picks a bank on the wheel, adds an account if the bank needs one,
// ticks the box and taps Proceed. One wheel serves both the bank and the account, so Done acts on
// the field being edited at that moment. Replies must be scripted before the step that asks for
// them. The rule and the text of the RTGS advice are tested apart, without a screen, and the same
// fixture is run again on several phone sizes.
class NetBankingScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    std::shared_ptr<CardTypeSelctionViewController> showScreen(PurchaseRequestModel const& request,
        PaymentType type = PaymentType::netbanking)
    {
        // A plain root lies under the payment screen, so the stack's size tells where the flow is:
        // 2 while the payment screen is on top, 1 once the flow has been left.
        showRoot(std::make_shared<ui::ViewController>());
        auto screen = instantiate<CardTypeSelctionViewController>(AppStoryboard::purchase);
        // The request and payment type go in before the push, because they decide what the screen
        // asks for as it appears: net banking loads its banks at once, a debit card loads none
        // yet.
        screen->initViewModel(request);
        screen->paymentType = type;
        stack->pushViewController(screen, false);
        settle();
        return screen;
    }

    /// Opens the bank picker and takes `row` with Done.
    void chooseBank(CardTypeSelctionViewController& screen, int row)
    {
        // The tap must come first, since it puts the banks on the shared wheel. A failed ASSERT
        // ends this helper only, and the test goes on.
        ASSERT_TRUE(driver.tap(screen.bankTextField));
        ASSERT_TRUE(driver.selectPickerRow(screen.pickerView.get(), row));
        screen.doneButtonAction();
        settle();
    }

    static net::FakeReply banks()
    {
        // The two banks differ in the case of their TPV flag, "Y" against "y", and only the second
        // brings an account number of its own. Tests rely on this order: row 0 needs a chosen
        // account, row 1 does not.
        return test::envelope(true, "OK", Dict::parse(R"({"bankList":[
            {"bankCode":"B1","bankName":"TPV Bank","tpvEnableFlag":"Y","gateWayVendor":"BILLDESK"},
            {"bankCode":"B2","bankName":"Plain Bank","tpvEnableFlag":"y","gateWayVendor":"BILLDESK","accountNumber":"42"}]})"));
    }

    // Requests are matched by the end of their URL, so "/bank/list" does not pick up
    // "/bank/list/visa/debit". They keep the order in which they were sent, which makes back() the
    // latest.
    std::vector<net::FakeTransport::Recorded> sentTo(std::string const& path) const
    {
        std::vector<net::FakeTransport::Recorded> sent;
        for (auto const& request : shell.requests()) {
            if (request.url.ends_with(path))
                sent.push_back(request);
        }
        return sent;
    }

    // As a member of the fixture the setting is in place before the test body starts and lasts
    // until the fixture is destroyed. The gateway URL checked after Proceed is built on it.
    test::BundleSettingScope gateway { "PaymentGatewayURL", "https://pg.test" };
};

// The bank wheel taken again before a slow account list arrives (by the app: the progress overlay
// keeps a finger off it) keeps the editing.
TEST_F(NetBankingScreenTest, aLateAccountListLeavesTheBankWheelTakenMeanwhile)
{
    script("/bank/list", banks());
    auto screen = showScreen(test::purchaseOf(250000, "EQUITY"));
    auto slow = test::envelope(true, "OK", Dict::parse(R"({"accountNumbers":["111","222"]})"));
    // The account list is held back for 1 s, which leaves time to take the bank field again before
    // it arrives.
    slow.delay = 1;
    script("/bank/account", slow);
    chooseBank(*screen, 0);
    ASSERT_TRUE(screen->bankTextField->becomeFirstResponder());
    // The reply lands now. It would normally open the account wheel, but the bank field is being
    // edited, so the focus stays where it is.
    driver.advance(1);
    EXPECT_TRUE(screen->bankTextField->isFirstResponder());
    EXPECT_FALSE(screen->accNumberField->isFirstResponder());
}

TEST_F(NetBankingScreenTest, aTpvBankNeedsAnAccountAndALargePurchaseIsAdvisedRtgs)
{
    script("/bank/list", banks());
    auto screen = showScreen(test::purchaseOf(250000, "EQUITY"));
    EXPECT_EQ(screen->amountLabel->text(), "\u20B9  250000.0");
    ASSERT_EQ(sentTo("/bank/list").size(), 1u);
    // The whole body is compared, so an extra or missing key would fail too. EQUITY gives a false
    // liquid flag.
    EXPECT_EQ(Dict::parse(sentTo("/bank/list")[0].body), Dict::parse(R"({"trnxType":"PURCHASE","liquidSchemeFlag":false})"));
    EXPECT_TRUE(screen->selectCardView->isHidden());
    EXPECT_FALSE(screen->proceedButton->isEnabled());
    EXPECT_EQ(screen->proceedButton->alpha(), 0.5);

    script("/bank/account", test::envelope(true, "OK", Dict::parse(R"({"accountNumbers":["111","222"]})")));
    // Bank B1 has the flag "Y", so choosing it asks for the folio's accounts at that bank, shows
    // the account field and opens its wheel.
    chooseBank(*screen, 0);
    EXPECT_EQ(screen->bankTextField->text(), "TPV Bank");
    ASSERT_EQ(sentTo("/bank/account").size(), 1u);
    EXPECT_EQ(Dict::parse(sentTo("/bank/account")[0].body), Dict::parse(R"({"folioNumber":"F1","bankCode":"B1"})"));
    EXPECT_FALSE(screen->accNumberView->isHidden());
    EXPECT_TRUE(screen->accNumberField->isFirstResponder()) << "the account picker opens";
    // The tick and the account are separate conditions for Proceed. Ticking first shows that the
    // tick alone is not enough.
    ASSERT_TRUE(driver.tap(screen->checkButton));
    EXPECT_FALSE(screen->proceedButton->isEnabled()) << "ticked, but no account yet";

    // The wheel now holds the accounts, so row 1 is "222" and no longer the second bank.
    ASSERT_TRUE(driver.selectPickerRow(screen->pickerView.get(), 1));
    screen->doneButtonAction();
    settle();
    EXPECT_EQ(screen->accNumberField->text(), "222");
    EXPECT_TRUE(screen->proceedButton->isEnabled());
    EXPECT_EQ(screen->proceedButton->alpha(), 1.0);

    // The reply carries two identifiers, trxnNo "556677" and transactionId 123. The screen keeps
    // trxnNo as the request's transaction id.
    script("/transaction/purchase/approve",
        test::envelope(true, "OK", Dict::parse(R"({"data":"https://pg.example/p?x=1","trxnNo":"556677","transactionId":123})")));
    ASSERT_TRUE(driver.tap(screen->proceedButton));
    settle();
    auto body = Dict::parse(sentTo("/transaction/purchase/approve").back().body);
    EXPECT_EQ(body["accountNumber"], "222");
    EXPECT_EQ(body["tpvEnableFlag"], "Y");
    // The chosen account "222" travels at the top level of the body. The accountNumber inside
    // paymentInfo comes from the bank's row, and B1 has none, so it is empty.
    EXPECT_EQ(body["paymentInfo"], Dict::parse(R"({"paymentMode":"WEB","amount":250000.0,"bankCode":"B1",
        "accountNumber":"","tpvEnableFlag":"Y","webMode":"BILLDESK"})"));
    EXPECT_EQ(screen->viewModel->requestModel.transactionId, "556677") << "a second Proceed approves this record";

    auto* advice = driver.visible<NetbankingPopupViewController>();
    ASSERT_NE(advice, nullptr) << "250000 in an equity scheme";
    // The approval has already succeeded, but the gateway page is pushed only after OK on the
    // advice, so the stack still holds 2 screens.
    EXPECT_EQ(stack->viewControllers().size(), 2u) << "the gateway waits for the advice";
    ASSERT_TRUE(driver.tap(driver.find("okButton")));
    settle();
    auto* page = dynamic_cast<PaymentWebViewController*>(stack->viewControllers().back().get());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->webView->loads().size(), 1u);
    EXPECT_EQ(page->webView->loads()[0].request.url, "https://pg.test/pgidsk/PGIMerchantRequestHandler");
    // The link is escaped only in part for the form body: ":" becomes %3A and "=" becomes %3D,
    // while "/" and "?" stay as they are.
    EXPECT_EQ(page->webView->loads()[0].request.httpBody,
        "msg=https%3A//pg.example/p?x%3D1&hidRequestId=PGIME1000&hidOperation=ME100");
}

TEST_F(NetBankingScreenTest, anAccountChosenForATpvBankDoesNotTravelWithAnotherBank)
{
    script("/bank/list", banks());
    script("/bank/account", test::envelope(true, "OK", Dict::parse(R"({"accountNumbers":["111"]})")));
    // 199999.99 is 0.01 under the amount from which RTGS is advised, so this payment should reach
    // the gateway without the pop-up.
    auto screen = showScreen(test::purchaseOf(199999.99, "EQUITY"));
    chooseBank(*screen, 0);
    screen->doneButtonAction(); // the first account
    settle();
    EXPECT_EQ(screen->viewModel->requestModel.accountNumber, "111");

    driver.tap(screen->bankTextField);
    // Cancel picks no other bank, yet the account is already gone, because taking the bank field
    // for editing is what drops it. Without that, "111" could be sent along with the bank chosen
    // next.
    screen->cancelButtonAction();
    settle();
    EXPECT_FALSE(screen->viewModel->requestModel.accountNumber) << "editing the bank drops its account";
    // The recorder is attached only now and still holds one value, the current one, so this reads
    // the present state and not a history of changes.
    test::Recorder<bool> accountReady(screen->viewModel->isAccNumberSelectedForTPVEnabledBank.asObservable());
    EXPECT_EQ(accountReady.values(), std::vector<bool> { false }) << "the TPV bank awaits one again";

    chooseBank(*screen, 1);
    EXPECT_TRUE(screen->accNumberView->isHidden());
    EXPECT_EQ(sentTo("/bank/account").size(), 1u) << "\"y\" is no TPV flag";
    driver.tap(screen->checkButton);
    ASSERT_TRUE(screen->proceedButton->isEnabled());
    script("/transaction/purchase/approve", test::envelope(true, "OK", Dict::parse(R"({"data":"L1"})")));
    driver.tap(screen->proceedButton);
    settle();
    // Plain Bank has no chosen account, so the top level has no accountNumber key at all, while
    // paymentInfo carries the bank's own "42".
    auto body = Dict::parse(sentTo("/transaction/purchase/approve").back().body);
    EXPECT_FALSE(body.contains("accountNumber"));
    EXPECT_EQ(body["paymentInfo"]["accountNumber"], "42");
    EXPECT_EQ(driver.visible<NetbankingPopupViewController>(), nullptr) << "199999.99 needs no advice";
    EXPECT_NE(dynamic_cast<PaymentWebViewController*>(stack->viewControllers().back().get()), nullptr);
}

TEST_F(NetBankingScreenTest, anApprovalWithoutALinkOrRefusedStaysOnTheScreen)
{
    script("/bank/list", banks());
    auto screen = showScreen(test::purchaseOf(5000, "LIQUID"));
    EXPECT_EQ(Dict::parse(sentTo("/bank/list")[0].body)["liquidSchemeFlag"], true);
    // Plain Bank needs no account, so the tick alone turns Proceed on, and each case below can go
    // straight to the approval.
    chooseBank(*screen, 1);
    driver.tap(screen->checkButton);
    struct Case {
        char const* why;
        net::FakeReply reply;
        std::string toast;
    };
    // A success flag is not enough to go on; the reply must also hold a link that is not empty.
    // The server's message is shown where there is one, and a blank " " is replaced by the general
    // text.
    Case const cases[] = {
        { "refused", test::envelope(false, "Bank is down"), "Bank is down" },
        { "approved without a link, a blank message", test::envelope(true, " ", Dict::object()),
            "Some error occurred, Please try again." },
        { "approved with an empty link", test::envelope(true, "No link", Dict::parse(R"({"data":""})")), "No link" },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        script("/transaction/purchase/approve", item.reply);
        driver.tap(screen->proceedButton);
        settle();
        EXPECT_TRUE(driver.isTextShown(item.toast));
        EXPECT_EQ(stack->viewControllers().size(), 2u);
        EXPECT_EQ(driver.visible<NetbankingPopupViewController>(), nullptr);
        // The clock moves on between cases so that the toast of one case is gone before the next
        // one is looked for.
        shell.clock.advance(3);
        settle();
    }
}

TEST(RtgsAdviceRuleTest, largeNonLiquidPurchasesOnly)
{
    struct Case {
        std::optional<double> amount;
        std::optional<std::string> type;
        bool shows;
    };
    // The limit is inclusive: 200000 brings the advice and 199999.99 does not. The type is
    // compared by exact case, so "LIQUID" is exempt but "liquid" is not. With the amount or the
    // type missing there is no advice.
    Case const cases[] = {
        { 200000, "EQUITY", true },
        { 199999.99, "EQUITY", false },
        { 200000, "LIQUID", false },
        { 200000, "liquid", true },
        { 200000, std::nullopt, false },
        { std::nullopt, "EQUITY", false },
    };
    for (auto const& item : cases) {
        CardTypeSelectionViewModel viewModel(test::purchaseOf(item.amount, item.type));
        EXPECT_EQ(viewModel.isShowPopup(), item.shows) << item.amount.value_or(-1) << " " << item.type.value_or("none");
    }
}

TEST(RtgsAdviceTextTest, onlyClickHereIsTheLink)
{
    auto text = rtgsAdviceText();
    EXPECT_EQ(text.length(), 183u);
    // The link covers 12 characters from index 119 up to and including 130, with the spaces on
    // either side of the words. The checks below test both ends and the character just outside
    // each, 118 and 131, so a shift by one would show.
    EXPECT_EQ(text.string().substr(119, 12), " Click here ");
    EXPECT_TRUE(text.attributesAt(119).link);
    EXPECT_TRUE(text.attributesAt(130).link);
    EXPECT_FALSE(text.attributesAt(118).link);
    EXPECT_FALSE(text.attributesAt(131).link);
}

}

namespace {

TEST_F(NetBankingScreenTest, aDebitCardListsTheBanksOfTheChosenScheme)
{
    // A debit card's banks depend on the card scheme, so the bank field stays off until Visa or
    // Maestro is tapped, and no request goes out before that.
    auto screen = showScreen(test::purchaseOf(5000, "EQUITY"), PaymentType::debit);
    EXPECT_TRUE(shell.requests().empty()) << "nothing before a card is chosen";
    EXPECT_FALSE(screen->bankTextField->isEnabled());

    script("/bank/list/visa/debit", banks());
    driver.tap(screen->visaButton);
    settle();
    EXPECT_EQ(lastRequest().method, "GET");
    EXPECT_TRUE(screen->visaButton->isSelected());
    EXPECT_TRUE(screen->bankTextField->isEnabled());
    // Row 0 is the bank flagged "Y", which asks for an account in net banking. Here the same row
    // must not.
    chooseBank(*screen, 0);
    EXPECT_TRUE(screen->accNumberView->isHidden()) << "a debit card needs no TPV account";
    driver.tap(screen->checkButton);
    EXPECT_TRUE(screen->proceedButton->isEnabled());

    // Another card scheme has its own bank list, so the bank chosen under Visa is cleared and
    // Proceed goes off, although the box was ticked before.
    script("/bank/list/maestro/debit", banks());
    driver.tap(screen->maestroButton);
    settle();
    EXPECT_TRUE(lastRequest().url.ends_with("/bank/list/maestro/debit"));
    EXPECT_FALSE(screen->visaButton->isSelected());
    EXPECT_EQ(screen->bankTextField->text(), "");
    EXPECT_FALSE(screen->proceedButton->isEnabled()) << "the bank is chosen anew";
    // The count is taken before the second tap on the same card, so that a repeated load of the
    // list would show up as one request more.
    auto sent = shell.requests().size();
    driver.tap(screen->maestroButton);
    settle();
    EXPECT_EQ(shell.requests().size(), sent) << "the chosen card again loads nothing";
}

TEST_F(NetBankingScreenTest, cancelAsksFirstAndYesLeavesTheFlow)
{
    openedFromTheTabs();
    script("/bank/list", banks());
    auto screen = showScreen(test::purchaseOf(5000, "EQUITY"));
    ASSERT_TRUE(driver.tap(driver.find("cancelButton")));
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->message(), "Are you sure you want to cancel the Transaction?");
    // NO closes the alert and leaves the screen in place, so Cancel has to be tapped again to
    // bring up the question that YES answers.
    driver.tapAlertAction("NO");
    settle();
    EXPECT_EQ(stack->viewControllers().size(), 2u);
    driver.tap(driver.find("cancelButton"));
    driver.tapAlertAction("YES");
    settle();
    EXPECT_EQ(stack->viewControllers().size(), 1u) << "popped to the flow's root";
}

// One rule for the keyboard and a wheel, on each phone: the bank wheel, its field clear of it,
// leaves the page where it stands, Amount in sight under the header; the account wheel a TPV bank
// opens moves the page by no more than its field needs to stand clear of it.
using NetBankingOnAPhoneTest = test::OnEachPhone<NetBankingScreenTest>;

TEST_P(NetBankingOnAPhoneTest, aWheelMovesThePageOnlyAsFarAsItsFieldNeeds)
{
    script("/bank/list", banks());
    auto screen = showScreen(test::purchaseOf(250000, "EQUITY"));
    auto* page = dynamic_cast<ui::ScrollView*>(screen->bankView->superview());
    ASSERT_NE(page, nullptr);
    // The page's top edge in the window marks the lower end of the header. It serves both as the
    // limit for what counts as in sight and as the base for the account field's position below.
    double header = test::frameInWindow(*page).minY();
    auto& keyboard = services::KeyboardManager::shared();
    // The phone's height less the part covered for this field gives the y of the wheel's top edge.
    // It is worked out anew at each call, since the covered height is asked for per field.
    auto wheelTop = [&](ui::View& field) { return GetParam().height - keyboard.coveredHeight(field); };

    ASSERT_TRUE(driver.tap(screen->bankTextField));
    settle();
    ASSERT_TRUE(screen->bankTextField->isFirstResponder());
    EXPECT_EQ(page->contentOffset().y, 0) << "the bank field stood clear of the wheel";
    EXPECT_LE(test::frameInWindow(*screen->bankTextField).maxY(), wheelTop(*screen->bankTextField));
    EXPECT_GE(test::frameInWindow(*screen->amountLabel).minY(), header) << "Amount in sight";

    // The account field, where it stands once shown with the page at rest.
    script("/bank/account", test::envelope(true, "OK", Dict::parse(R"({"accountNumbers":["111","222"]})")));
    ASSERT_TRUE(driver.selectPickerRow(screen->pickerView.get(), 0));
    screen->doneButtonAction();
    settle();
    auto& account = *screen->accNumberField;
    ASSERT_TRUE(account.isFirstResponder()) << "the account wheel opens";
    // The field's bottom edge in the page's content, plus the page's top, gives where that edge
    // would stand in the window with the page not scrolled.
    double restBottom = header + account.convert(ui::Point { 0, account.bounds().height() }, page).y;
    // The field is to clear the wheel by 10 points. With a resting bottom at 580 and the wheel's
    // top at 500, the page must move 580 + 10 - 500 = 90. A field already clear gives a negative
    // number, which max turns into no movement.
    double least = std::max(0.0, restBottom + 10 - wheelTop(account));
    EXPECT_NEAR(page->contentOffset().y, least, 0.5) << "moved just as far as the field needs";
    EXPECT_LE(test::frameInWindow(account).maxY(), wheelTop(account));
    EXPECT_GE(test::frameInWindow(account).minY(), header);
    driver.dismissKeyboard();
    settle();
    // The room added under the content for the wheel must go when the wheel does, or the page
    // could still be scrolled into an empty strip.
    EXPECT_EQ(page->contentInset().bottom, 0);
}

// Runs each TEST_P of this suite once for every entry in phoneSizes, and phoneName labels each
// run, so a failure tells which phone it was on.
INSTANTIATE_TEST_SUITE_P(Phones, NetBankingOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}
