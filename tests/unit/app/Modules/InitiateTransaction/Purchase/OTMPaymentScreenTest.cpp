// The one-time-mandate payment driven as a person would.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/InitiateTransaction/Purchase/View/OTMPaymentViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/OTMPaymentViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "app/Shell/CancelAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/StackView.h"
#include "platform/ui/TextMetric.h"
#include "platform/ui/Toolbar.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/Purchase/PaymentTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Scripted replies, taps and wheel rows drive the mandate payment screen, and the outcome is read
// from its labels, its proceed button and the navigation stack. A reply has to be scripted before
// the step that asks for it, so the list under /folio/otm is set before showScreen pushes the
// screen. chooseMandate then moves the wheel and commits the row, which refreshes the limit, the
// warning and the button. The phone suite measures the laid-out labels, and the last test checks
// mandateCovers alone, without a screen.
constexpr char const* notCovered = "You can not proceed with this bank, Please choose other bank/payment option";

class OTMPaymentScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // Puts the screen above a plain root, so that a finished payment has something to pop back to.
    // The request is handed over before the push, because the screen asks for its mandates on
    // being shown. The closing settle lets callers read that request and the labels at once.
    std::shared_ptr<OTMPaymentViewController> showScreen(PurchaseRequestModel const& request)
    {
        showRoot(std::make_shared<ui::ViewController>());
        auto screen = instantiate<OTMPaymentViewController>(AppStoryboard::purchase);
        screen->initViewModel(request);
        stack->pushViewController(screen, false);
        settle();
        return screen;
    }

    // The row counts from 0 in the order of the scripted bankList, so with mandates() row 1 is
    // "Covering Bank". A failed ASSERT leaves this helper only; the calling test runs on.
    void chooseMandate(OTMPaymentViewController& screen, int row)
    {
        ASSERT_TRUE(driver.tap(screen.bankTextField));
        ASSERT_TRUE(driver.selectPickerRow(screen.pickerView.get(), row));
        // Moving the wheel alone is not relied on to choose a bank: the choice is committed here
        // by a direct call, without the bar's Done button.
        screen.bankSelected();
        settle();
    }

    // Three limits set against an amount of 50000: an equal one written with a grouping comma, an
    // equal one in plain digits, and a larger one whose entry has no bank name. The limits are
    // text, as the grouped one has to be.
    static net::FakeReply mandates()
    {
        return test::envelope(true, "OK", Dict::parse(R"({"bankList":[
            {"bankName":"Grouped Bank","maxAmount":"50,000","omUmrn":"U1","omExpiryDate":"31-Dec-2030","payoutId":"P6"},
            {"bankName":"Covering Bank","maxAmount":"50000","omUmrn":"U2","omExpiryDate":"31-Dec-2031","payoutId":"P7"},
            {"maxAmount":"90000","payoutId":"P8"}]})"));
    }
};

// One sitting on one screen: no choice, two mandates that must not pay, one that may, a refused
// approval and then an accepted one. The steps build on each other, so their order matters.
TEST_F(OTMPaymentScreenTest, aCoveringMandateApprovesWithItsPayoutIdAndLeavesTheFlow)
{
    openedFromTheTabs();
    script("/folio/otm", mandates());
    auto screen = showScreen(test::purchaseOf(50000, "EQUITY"));
    // Both sides are parsed, so the check rests on keys and values and not on how the body's text
    // is laid out.
    EXPECT_EQ(Dict::parse(lastRequest().body), Dict::parse(R"({"transactionType":"purchase","folioNo":"F1"})"));
    EXPECT_EQ(screen->amountLabel->text(), "\u20B9  50000.0");
    EXPECT_TRUE(screen->bankInfoView->isHidden());
    // With no bank chosen there is no limit to compare, and a missing limit counts as not
    // covering, as the table in MandateCoverTest shows.
    EXPECT_EQ(screen->maxAmountValidationLabel->text(), notCovered) << "before any choice";
    EXPECT_FALSE(screen->maxAmountValidationLabel->isHidden());
    // Ticked once and left so for the rest of the test; from here on only the chosen mandate
    // decides whether the proceed button is enabled.
    driver.tap(screen->checkButton);
    EXPECT_FALSE(screen->proceedButton->isEnabled());

    chooseMandate(*screen, 0);
    EXPECT_EQ(screen->bankTextField->text(), "Grouped Bank");
    EXPECT_FALSE(screen->bankInfoView->isHidden());
    // The limit is shown exactly as it was sent, comma included, even though the same text fails
    // the comparison with the amount.
    EXPECT_EQ(screen->maxAmountLabel->text(), "50,000");
    EXPECT_EQ(screen->maxAmountValidationLabel->text(), notCovered) << "a grouped limit reads as 0";
    EXPECT_FALSE(screen->proceedButton->isEnabled());

    // This mandate's limit of 90000 is well above 50000, so the disabled button can only come from
    // the missing bank name.
    chooseMandate(*screen, 2);
    EXPECT_EQ(screen->bankTextField->text(), "");
    EXPECT_FALSE(screen->proceedButton->isEnabled()) << "a mandate without a bank name";

    chooseMandate(*screen, 1);
    EXPECT_EQ(screen->maxAmountValidationLabel->text(), "");
    EXPECT_TRUE(screen->maxAmountValidationLabel->isHidden()) << "without a message it gives up its room";
    EXPECT_EQ(screen->umrnNoLabel->text(), "U2");
    EXPECT_EQ(screen->expiryDateLabel->text(), "31-Dec-2031");
    ASSERT_TRUE(screen->proceedButton->isEnabled()) << "an equal limit covers";

    // A refusal must leave the screen usable: its message is shown, and the same button is tapped
    // again below without choosing the bank anew.
    script("/transaction/purchase/approve", test::envelope(false, "Mandate expired"));
    driver.tap(screen->proceedButton);
    settle();
    EXPECT_TRUE(driver.isTextShown("Mandate expired"));
    // P7 is the payout id of row 1, the last row chosen; P6 or P8 here would mean that an earlier
    // choice had stuck.
    EXPECT_EQ(Dict::parse(lastRequest().body)["paymentInfo"],
        Dict::parse(R"({"paymentMode":"OTM","amount":50000.0,"payoutId":"P7"})"));

    // Replaces the refusal for the same path, so the second tap is answered with success.
    script("/transaction/purchase/approve", test::envelope(true, "OK", Dict::object()));
    driver.tap(screen->proceedButton);
    settle();
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->message(), "You have successfully completed a Transaction.");
    // The way back to the root is checked only after OK has been tapped and the screen has
    // settled.
    ASSERT_TRUE(driver.tapAlertAction("OK"));
    settle();
    EXPECT_EQ(stack->viewControllers().size(), 1u) << "popped to the flow's root";
}

// The Cancel alert takes the bank's wheel away with its bar: the bar's Done under it chooses no
// bank; once NO brings the wheel back, Done takes the bank it shows.
TEST_F(OTMPaymentScreenTest, theWheelsDoneChoosesNothingUnderTheCancelAlert)
{
    script("/folio/otm", test::envelope(true, "OK", Dict::parse(R"({"bankList":[
        {"bankName":"Western Co-operative Bank","maxAmount":"25000","omUmrn":"WCBK7000000067890","omExpiryDate":"31-Dec-2029","payoutId":"P8"}]})")));
    auto screen = showScreen(test::purchaseOf(5000, "EQUITY"));
    ASSERT_TRUE(driver.tap(screen->bankTextField));
    // The bar and its Done button are looked up before the alert opens, so that the same button
    // can be tried under the alert and again after it.
    auto* bar = dynamic_cast<ui::Toolbar*>(screen->bankTextField->inputAccessoryView.get());
    ASSERT_NE(bar, nullptr);
    ui::BarButtonItem* done = bar->itemWithTitle("Done");
    ASSERT_NE(done, nullptr);

    ASSERT_TRUE(driver.tap(driver.find("cancelButton")));
    ASSERT_EQ(driver.alertMessage(), cancelTransactionMessage);
    EXPECT_FALSE(driver.tapBarButton(done));
    EXPECT_EQ(screen->bankTextField->text(), "");
    EXPECT_TRUE(screen->bankInfoView->isHidden());
    // The field keeps its editing state while the alert is up, which is why Done works after NO
    // without a second tap on the field.
    EXPECT_TRUE(screen->bankTextField->isFirstResponder()) << "still edited, under the alert";

    ASSERT_TRUE(driver.tapAlertAction("NO"));
    EXPECT_TRUE(driver.tapBarButton(done));
    EXPECT_EQ(screen->bankTextField->text(), "Western Co-operative Bank");
    EXPECT_EQ(screen->umrnNoLabel->text(), "WCBK7000000067890");
}

// A refused reply leaves the wheel with no rows, and opening the bank field sends the request once
// more. The new reply is therefore scripted before the tap.
TEST_F(OTMPaymentScreenTest, aRefusedListIsAskedForAgainWhenTheBankFieldOpens)
{
    script("/folio/otm", test::envelope(false, "No mandates"));
    auto screen = showScreen(test::purchaseOf(5000, "EQUITY"));
    EXPECT_TRUE(driver.isTextShown("No mandates"));
    EXPECT_EQ(screen->numberOfRowsInComponent(), 0);
    script("/folio/otm", mandates());
    driver.tap(screen->bankTextField);
    settle();
    // The entry without a bank name still counts as a row, so wheel rows and list positions stay
    // in step.
    EXPECT_EQ(screen->numberOfRowsInComponent(), 3);
    EXPECT_EQ(screen->titleForRow(1), "Covering Bank");
}

// A mandate's number shown whole on either phone, the stand-in's and one of the full 20
// characters: on as many lines as its room holds, the expiry date, the limit's warning (shown for
// the mandate that does not cover the amount) and the declaration each below what stands above it.
using OTMOnAPhoneTest = test::OnEachPhone<OTMPaymentScreenTest>;

TEST_P(OTMOnAPhoneTest, theMandatesNumberIsShownWhole)
{
    script("/folio/otm", test::envelope(true, "OK", Dict::parse(R"({"bankList":[
        {"bankName":"Western Co-operative Bank","maxAmount":"25000","omUmrn":"WCBK7000000067890","omExpiryDate":"31-Dec-2029","payoutId":"P8"},
        {"bankName":"Kaveri Bank","maxAmount":"1000","omUmrn":"KVBL7000000012345678","omExpiryDate":"31-Dec-2030","payoutId":"P9"}]})")));
    auto screen = showScreen(test::purchaseOf(5000, "EQUITY"));
    // Row 0 has a limit of 25000 and covers the 5000, while row 1 stops at 1000 and does not. Both
    // layouts are thus measured, without the warning and with it.
    for (int row : { 0, 1 }) {
        chooseMandate(*screen, row);
        auto const& label = *screen->umrnNoLabel;
        std::string number = label.text().value_or("");
        SCOPED_TRACE(number);
        // Makes sure the label holds the full number before it is measured; a text already
        // shortened would pass the size checks below.
        ASSERT_EQ(number.size(), row == 0 ? 17u : 20u);
        // A line count of 0 sets no limit, so this is the height the whole number needs at the
        // label's width. The next measure uses the label's own line count, and the two heights
        // agree only if no line is cut off.
        auto whole = ui::textSize(number, label.font(), label.bounds().width(), 0);
        auto held = ui::textSize(number, label.font(), label.bounds().width(), label.numberOfLines());
        EXPECT_EQ(held.height, whole.height) << "every line of it";
        // The half point of slack keeps rounding in the layout from failing the test.
        EXPECT_LE(whole.height, label.bounds().height() + 0.5) << "in its room";
        if (label.numberOfLines() == 1)
            EXPECT_LE(ui::textSize(number, label.font(), -1, 1).width, label.bounds().width() + 0.5) << "on its one line";
        else
            EXPECT_EQ(label.lineBreakMode(), ui::LineBreakMode::ByCharWrapping) << "a number has no spaces to break at";
        // The views compared have different parents, so their frames are first brought into window
        // coordinates. Touching edges pass, since the comparison is less than or equal.
        auto below = [](ui::View const& upper, ui::View const& lower) {
            EXPECT_LE(test::frameInWindow(upper).maxY(), test::frameInWindow(lower).minY()) << upper.name << " over " << lower.name;
        };
        below(label, *screen->expiryDateLabel);
        below(*screen->bankInfoView, *screen->checkButton);
        // A hidden warning takes no part in the order; when it shows, it has to fit between the
        // bank's details and the check button.
        if (!screen->maxAmountValidationLabel->isHidden()) {
            below(*screen->bankInfoView, *screen->maxAmountValidationLabel);
            below(*screen->maxAmountValidationLabel, *screen->checkButton);
        }
        // A frame is given in its parent's coordinates, so this comparison holds as long as the
        // expiry row's container sits directly in bankInfoView.
        EXPECT_LE(screen->expiryDateLabel->superview()->frame().maxY(), screen->bankInfoView->bounds().height()) << "the rows in their view";
    }
}

// Runs the suite once for each entry of phoneSizes and names each run with phoneName; without it
// the TEST_P body has no sizes to run on.
INSTANTIATE_TEST_SUITE_P(Phones, OTMOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

TEST(MandateCoverTest, theLimitMustBePlainAndAtLeastTheAmount)
{
    struct Case {
        std::optional<std::string> max;
        std::optional<double> amount;
        bool covers;
    };
    // The first two rows fix the boundary: 50000 covers 50000, and 49999.99 falls short by 0.01. A
    // limit with a comma, a missing limit and a missing amount all refuse, and "abc" does not
    // cover even 0.01.
    Case const cases[] = {
        { "50000", 50000, true },
        { "49999.99", 50000, false },
        { "50,000", 50000, false },
        { std::nullopt, 50000, false },
        { "50000", std::nullopt, false },
        { "abc", 0.01, false },
    };
    for (auto const& item : cases)
        EXPECT_EQ(mandateCovers(item.max, item.amount), item.covers) << item.max.value_or("none");
}

}
