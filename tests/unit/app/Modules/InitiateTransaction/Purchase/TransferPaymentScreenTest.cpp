// The NEFT/RTGS and fund-transfer payments driven as a person would.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/NEFTPaymentViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/ZORVFundsPaymentViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/NEFTPaymentViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/ZORVFundsPaymentViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/Purchase/PaymentTestSupport.h"

#include <gtest/gtest.h>

#include <ranges>

using namespace plenwick;

namespace {

// Drives the NEFT/RTGS and fund-transfer payment pages through taps and typing, then checks the
// warnings, the state of Proceed, the approval body and the page that follows. A test opens a page
// with showScreen, fills it through enter, and reads the outcome from labels, the navigation stack
// or the recorded requests. A server reply has to be scripted before the tap that sends its
// request. The same fixture also serves the phone-size suite at the end, which looks at scrolling
// around the keyboard.
class TransferPaymentScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // Pushes the page over an empty root, so the stack holds two controllers while the page is
    // open and a further push shows up as a third. The view model is set up before the push, so
    // the page already has it when it goes on the stack.
    template<class Screen>
    std::shared_ptr<Screen> showScreen(PurchaseRequestModel const& request)
    {
        showRoot(std::make_shared<ui::ViewController>());
        auto screen = instantiate<Screen>(AppStoryboard::purchase);
        screen->initViewModel(request);
        stack->pushViewController(screen, false);
        settle();
        return screen;
    }

    // Replaces whatever the field holds: without the clear, a second call would add to the earlier
    // text. Settling at the end lets the resulting work finish before a warning or button is read.
    // An empty text just clears the field.
    void enter(CustomTextField* field, std::string const& text)
    {
        driver.tap(field);
        driver.clear(field);
        driver.type(field, text);
        settle();
    }

    // A label without text reads as "", so comparing with "" covers both a missing and an empty
    // warning.
    std::string warning(CustomTextField* field) const { return field->warningLabel->text().value_or(""); }

    // Searches from the newest request back, so after a retry it is the retry's body that is
    // returned. With no approval sent, the result is a null Dict.
    Dict lastApproval() const
    {
        for (auto const& request : shell.requests() | std::views::reverse) {
            if (request.url.ends_with("/transaction/purchase/approve"))
                return Dict::parse(request.body);
        }
        return nullptr;
    }

    // Types seven values in which both repeated fields match their originals. The declaration is
    // left unticked, so each test decides when to tick it. The lower-case IFSC is deliberate input
    // for the body comparison, which expects it back unchanged.
    void fillNeft(NEFTPaymentViewController& screen)
    {
        enter(screen.bankNameField, "Harbour Bank");
        enter(screen.branchNameField, "Fort");
        enter(screen.accountNumberField, "123456789012");
        enter(screen.verifyAccNoField, "123456789012");
        enter(screen.ifscCodeField, "abcd0123456");
        enter(screen.utrNoField, "UTR42");
        enter(screen.verifyUTRNoField, "UTR42");
    }
};

TEST_F(TransferPaymentScreenTest, neftFieldsShowTheirRules)
{
    auto screen = showScreen<NEFTPaymentViewController>(test::purchaseOf(5000, "EQUITY"));
    struct Case {
        char const* why;
        CustomTextField* field;
        std::string text;
        // Where the warning is read, kept apart from the field typed into; in the rows below the
        // two are the same.
        CustomTextField* shown;
        std::string message;
    };
    auto& s = *screen;
    // Both IFSC rows are 11 characters long, so length is not what fails: the first has '1' in
    // fifth place, the second a blank there, and the blank gets the message about spaces rather
    // than the one about the zero. The long account number is one digit over the limit of 20.
    Case const cases[] = {
        { "an IFSC whose fifth character is no zero", s.ifscCodeField, "ABCD1123456", s.ifscCodeField,
            "Please enter 11 alphanumeric characters, Fifth character must be 0(zero)." },
        { "an IFSC with a blank", s.ifscCodeField, "ABCD 012345", s.ifscCodeField, "Spaces are not allowed" },
        { "21 digits", s.accountNumberField, "123456789012345678901", s.accountNumberField,
            "Bank account number should have maximum 20 digits" },
        { "a letter among digits", s.accountNumberField, "12a4", s.accountNumberField, "Only numbers are allowed" },
        { "a UTR with a hyphen", s.utrNoField, "UTR-1", s.utrNoField, "Only alphanumerics are allowed" },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        enter(item.field, item.text);
        EXPECT_EQ(warning(item.shown), item.message);
    }

    enter(screen->accountNumberField, "123456789012");
    // Eleven digits that agree with the start of the twelve-digit number draw no warning, since
    // the person may not have finished.
    enter(screen->verifyAccNoField, "12345678901");
    EXPECT_EQ(warning(screen->verifyAccNoField), "") << "still being typed";
    // The same length with a different last digit, 3 against 2, can no longer become a match, so
    // the warning appears.
    enter(screen->verifyAccNoField, "123456789013");
    EXPECT_EQ(warning(screen->verifyAccNoField), "Account number mismatch");

    // Emptied first so that the text compared below consists only of what these keystrokes add.
    // The driver's type returns whether the field took the text; the refused digit leaves "Har "
    // as it was.
    enter(screen->bankNameField, "");
    EXPECT_TRUE(driver.type(screen->bankNameField, "Har"));
    EXPECT_TRUE(driver.type(screen->bankNameField, " "));
    EXPECT_FALSE(driver.type(screen->bankNameField, "7")) << "a digit is refused";
    EXPECT_EQ(screen->bankNameField->text(), "Har ");
    EXPECT_TRUE(driver.type(screen->ifscCodeField, "7")) << "other fields take anything";
}

TEST_F(TransferPaymentScreenTest, neftApprovesWithRtgsAndEndsOnTheSuccessScreen)
{
    // The page opens with nothing filled in or ticked, and Proceed starts disabled.
    auto screen = showScreen<NEFTPaymentViewController>(test::purchaseOf(5000, "EQUITY"));
    EXPECT_FALSE(screen->proceedButton->isEnabled());
    // The tick comes before the fields here and after them in the fund-transfer test, so between
    // them the two tests show that either order enables Proceed.
    driver.tap(screen->checkButton);
    fillNeft(*screen);
    ASSERT_TRUE(screen->proceedButton->isEnabled());

    // The first approval is refused, which must keep the investor on the page with the form
    // intact, ready for a second attempt.
    script("/transaction/purchase/approve", test::envelope(false, "UTR already used"));
    driver.tap(screen->proceedButton);
    settle();
    EXPECT_TRUE(driver.isTextShown("UTR already used"));
    // Two controllers are the empty root and the payment page, so no success page was pushed.
    EXPECT_EQ(stack->viewControllers().size(), 2u);
    EXPECT_EQ(screen->ifscCodeField->text(), "abcd0123456") << "every typed field is kept";
    EXPECT_EQ(screen->verifyUTRNoField->text(), "UTR42");
    // The amount comes from the purchase request, not from a field. The repeated account number
    // and UTR serve only the comparison on the page and do not travel.
    EXPECT_EQ(lastApproval()["paymentInfo"], Dict::parse(R"({"paymentMode":"RTGS","amount":5000.0,"bankName":"Harbour Bank",
        "bankBranch":"Fort","bankAcNo":"123456789012","ifscCode":"abcd0123456","utr":"UTR42"})"));

    // The retry uses the form as it stands, with nothing typed again, so it also shows that
    // Proceed works after a refusal.
    script("/transaction/purchase/approve", test::envelope(true, "OK", Dict::parse(R"({"transactionId":"T9"})")));
    driver.tap(screen->proceedButton);
    settle();
    // The cast gives null when another kind of page is on top, and the fatal assertion then stops
    // the test before the label is read.
    auto* success = dynamic_cast<TransactionSuccessViewController*>(stack->viewControllers().back().get());
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->transactionLabel->text(), "You have successfully initiated a Purchase Transaction.");
}

// A second tap that lands before the first approval's reply (the page had sent it before it drew
// the overlay) sends nothing: Proceed is disabled from the tap until the reply has been handled.
TEST_F(TransferPaymentScreenTest, twoTapsOnProceedSendOneApproval)
{
    auto screen = showScreen<NEFTPaymentViewController>(test::purchaseOf(5000, "EQUITY"));
    driver.tap(screen->checkButton);
    fillNeft(*screen);
    ASSERT_TRUE(screen->proceedButton->isEnabled());

    auto refused = test::envelope(false, "UTR already used");
    // Holds the reply back until the test clock has moved on by 2, which opens a window in which
    // the first approval is still unanswered.
    refused.delay = 2;
    script("/transaction/purchase/approve", refused);
    // Nothing settles between this tap and the next two checks, so they see the button while the
    // reply is pending.
    ASSERT_TRUE(driver.tap(screen->proceedButton));
    EXPECT_FALSE(screen->proceedButton->isEnabled());
    // Calls the button's own handler rather than going through the driver, so the refusal is the
    // button's.
    EXPECT_FALSE(screen->proceedButton->handleTap()) << "the second tap of a double tap";
    shell.clock.advance(2);
    settle();
    // Counted after the reply has been handled, so a second request sent in the meantime would
    // show here.
    EXPECT_EQ(requestsTo("/transaction/purchase/approve").size(), 1u);
    EXPECT_TRUE(driver.isTextShown("UTR already used"));
    EXPECT_TRUE(screen->proceedButton->isEnabled()) << "the reply handled, the investor may try again";

    // The block lasts only as long as the pending reply: a fresh tap now sends a second approval,
    // bringing the count to 2.
    script("/transaction/purchase/approve", test::envelope(false, "UTR already used"));
    ASSERT_TRUE(driver.tap(screen->proceedButton));
    EXPECT_EQ(requestsTo("/transaction/purchase/approve").size(), 2u);
}

// Walks the fund-transfer form with wrong repeats on the way, then ticks the declaration last and
// approves.
TEST_F(TransferPaymentScreenTest, fundTransferSendsItsFiveDetailsWithZorv)
{
    auto screen = showScreen<ZORVFundsPaymentViewController>(test::purchaseOf(1234.5, "DEBT"));
    enter(screen->schemeAccNoField, "9001");
    enter(screen->investorAccNoField, "1234");
    // "123" is shorter than "1234" and draws no warning, while "12345" is longer and so cannot
    // become a match.
    enter(screen->cnfInvestorAccNoField, "123");
    EXPECT_EQ(warning(screen->cnfInvestorAccNoField), "");
    enter(screen->cnfInvestorAccNoField, "12345");
    EXPECT_EQ(warning(screen->cnfInvestorAccNoField), "Account number mismatch");
    enter(screen->cnfInvestorAccNoField, "1234");
    enter(screen->bankReferenceNoField, "REF7");
    // Equal length with a different last character is a mismatch at once, as with the account
    // numbers.
    enter(screen->cnfBankReferenceNoField, "REF8");
    EXPECT_EQ(warning(screen->cnfBankReferenceNoField), "Reference number mismatch");
    enter(screen->cnfBankReferenceNoField, "REF7");
    enter(screen->accHolderNameField, "Asha");
    enter(screen->bankBranchNameField, "Fort");
    // Every field is filled and both pairs agree by now, so the missing tick alone keeps Proceed
    // disabled.
    EXPECT_FALSE(screen->proceedButton->isEnabled()) << "the declaration is not ticked";
    driver.tap(screen->checkButton);
    ASSERT_TRUE(screen->proceedButton->isEnabled());

    // An accepted reply with an empty payload: success must not depend on a transaction id being
    // there.
    script("/transaction/purchase/approve", test::envelope(true, "OK", Dict::object()));
    driver.tap(screen->proceedButton);
    settle();
    // The bank reference number travels as "utr" and the investor's account as "accountNumber";
    // the two confirmation fields are left out.
    EXPECT_EQ(lastApproval()["paymentInfo"], Dict::parse(R"({"paymentMode":"ZORV","amount":1234.5,"schemeAccountNumber":"9001",
        "accountNumber":"1234","accountHolderName":"Asha","utr":"REF7","bankBranch":"Fort"})"));
    EXPECT_NE(dynamic_cast<TransactionSuccessViewController*>(stack->viewControllers().back().get()), nullptr)
        << "no transaction id still ends on the success screen";
}

}

namespace {

// On each phone, what is typed stays in sight above the keyboard's bar, the page moving no farther
// than the field needs, and every field scrolls clear of the bar while another edits: the form's
// last field, the page scrolled to its end, with Proceed under it scrolled up; the IFSC field with
// its rule's two lines, and UTR Number under it, which scrolls clear of the bar and takes a tap,
// and comes into sight when it takes the keyboard where it lies.
using TransferOnAPhoneTest = test::OnEachPhone<TransferPaymentScreenTest>;

TEST_P(TransferOnAPhoneTest, whatIsTypedStaysInSightAndEveryFieldScrollsClearOfTheKeyboard)
{
    // The lowest edge a view may reach in window coordinates; on a phone 700 high, that is 656.
    double keyboardTop = GetParam().height - 44;
    // The whole frame must lie between 88 and keyboardTop, so a view that is partly covered fails
    // too. The view's name in the message tells which one it was.
    auto inSight = [keyboardTop](ui::View const& view) {
        auto box = test::frameInWindow(view);
        EXPECT_GE(box.minY(), 88) << view.name;
        EXPECT_LE(box.maxY(), keyboardTop) << view.name;
    };
    // Works only for a field placed directly in the scroll view; otherwise it gives null, which
    // the callers assert against.
    auto pageOf = [](ui::View& field) { return dynamic_cast<ui::ScrollView*>(field.superview()); };
    // Types into the form's last field with the page already at its end, where the offset must not
    // change, and then scrolls again to see Proceed clear the bar. The fatal assertion inside
    // leaves only this lambda, not the whole test.
    auto typeLast = [&](TransferPaymentViewController& screen, CustomTextField* last, std::string const& text) {
        auto* page = pageOf(*last);
        ASSERT_NE(page, nullptr);
        test::scrolledToEnd(*page);
        double atEnd = page->contentOffset().y;
        enter(last, text);
        inSight(*last);
        EXPECT_EQ(page->contentOffset().y, atEnd) << "in sight there: nothing moves";
        // The end is sought again because the keyboard is now up; the first scroll happened before
        // the typing.
        test::scrolledToEnd(*page);
        inSight(*screen.proceedButton);
    };
    auto neft = showScreen<NEFTPaymentViewController>(test::purchaseOf(5000, "EQUITY"));
    {
        SCOPED_TRACE("NEFT/RTGS");
        typeLast(*neft, neft->verifyUTRNoField, "UTR42");
    }
    // Undoes the first part: the keyboard goes and the page returns to the top, so the IFSC checks
    // do not inherit the offset from the end of the form.
    driver.dismissKeyboard();
    settle();
    auto* page = pageOf(*neft->ifscCodeField);
    ASSERT_NE(page, nullptr);
    page->setContentOffset({ 0, 0 });
    enter(neft->ifscCodeField, "hdfc12");
    // Must hold before the label's place is checked, since the point is to have the rule's text
    // showing. "hdfc12" breaks the rule twice: it has six characters and its fifth is '1'.
    ASSERT_EQ(warning(neft->ifscCodeField), "Please enter 11 alphanumeric characters, Fifth character must be 0(zero).");
    inSight(*neft->ifscCodeField);
    inSight(*neft->ifscCodeField->warningLabel);
    {
        SCOPED_TRACE("UTR Number while IFSC is typed");
        // The offset and the field's bottom edge are read together before any scrolling, because a
        // frame in window coordinates moves with the page. The last check combines the two.
        double held = page->contentOffset().y;
        auto& utr = *neft->utrNoField;
        double restBottom = test::frameInWindow(utr).maxY();
        // Scrolled as far as the page goes, UTR Number and the field under it stand clear of the bar.
        test::scrolledToEnd(*page);
        inSight(utr);
        inSight(*neft->verifyUTRNoField);
        ASSERT_TRUE(driver.tap(&utr));
        settle();
        EXPECT_TRUE(utr.isFirstResponder());
        inSight(utr);
        // Given the keyboard where it lies (under the bar on the small phone), it comes up just clear.
        ASSERT_TRUE(neft->ifscCodeField->becomeFirstResponder());
        settle();
        page->setContentOffset({ 0, held });
        ASSERT_TRUE(utr.becomeFirstResponder());
        settle();
        inSight(utr);
        // The page moves just enough to leave 10 between the field and the bar. With keyboardTop
        // 656 and restBottom 670, it moves by 670 + 10 - 656 = 24; with restBottom 600 the
        // difference is negative and max keeps the page still.
        EXPECT_NEAR(page->contentOffset().y, held + std::max(0.0, restBottom + 10 - keyboardTop), 0.5);
    }

    auto transfer = showScreen<ZORVFundsPaymentViewController>(test::purchaseOf(1234.5, "DEBT"));
    SCOPED_TRACE("fund transfer");
    typeLast(*transfer, transfer->bankBranchNameField, "Fort");
}

// Runs the test once for each entry of phoneSizes, with phoneName giving each run its name.
INSTANTIATE_TEST_SUITE_P(Phones, TransferOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}
