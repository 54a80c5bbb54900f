// The top-up of a running SIP: its look-ups, the checks when the rules or the mandate come
// late, the cap-month window, the review and its approve body.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Modules/InitiateTransaction/Common/View/CustomCalendarViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpReviewViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpView.h"
#include "app/Modules/InitiateTransaction/SIP/View/SystematicSIPTopUpViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/OTMSIPTopUpViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SystematicCornerSIPViewModel.h"
#include "app/Modules/SystematicCorner/View/SIPTopUpScreen.h"
#include "platform/services/KeyboardManager.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// A running plan of 2000 from 05-Jan-2020 to 05-Jan-2030. Only the frequency varies, given as
// display text rather than as a code. The expected request bodies and the cap-month window below
// are worked out from these values.
SCListTableCellViewModel planRow(char const* frequency)
{
    return SCListTableCellViewModel::make(SCModel { .folioNumber = "F9", .type = "SIP", .startDate = "05-Jan-2020",
        .endDate = "05-Jan-2030", .amount = 2000, .schemeCode = "S9", .frequency = frequency, .transactionId = "T9" });
}

// A folio with a single mandate, which the screen applies by itself, so the tests never have to
// pick a bank.
Dict const topUpMandate = Dict::parse(R"({"bankList":[{"bankAcType":"SB","accountNumber":"123","bankName":"B","ifscCode":"IFSC0001",
    "bankBranch":"BR","payoutId":"P1","maxAmount":"25000","omUmrn":"U1","omExpiryDate":"31-Dec-2099"}]})");
// The numbers the typed values are measured against: a percentage of 10 meets the minimum of 5 and
// is a multiple of 5, while an amount of 200 falls short of the minimum of 500.
Dict const topUpRules = Dict::parse(R"({"topupMinAmt":500,"topupAmtMultples":100,"topupMinPercentage":5,
    "topupPercentageMultples":5})");

class SIPTopUpExistingScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // Opens the top-up screen for a plan row with both look-ups scripted. The replies are set up
    // before the screen is made, so they are ready whenever it asks. A delayed rules reply is
    // still outstanding when this returns.
    std::shared_ptr<SystematicSIPTopUpViewController> open(char const* frequency, net::FakeReply rulesReply,
        Dict const& mandates = topUpMandate)
    {
        script("/schemeValidation/sip", std::move(rulesReply));
        script("/folio/otm", test::envelope(true, "ok", mandates));
        auto screen = std::dynamic_pointer_cast<SystematicSIPTopUpViewController>(makeSIPTopUpScreen(planRow(frequency)));
        showRoot(screen);
        settle();
        return screen;
    }

    // Fills in the form, submits it and returns the review. It needs a screen whose rules and
    // mandate have arrived, and it returns null when something else is on top of the stack, so
    // callers check the result first.
    std::shared_ptr<SIPTopUpReviewViewController> review(SystematicSIPTopUpViewController& screen)
    {
        replaceText(screen.sipTopUpView->sipPercentageTextField, "10");
        // Hands over the cap date directly instead of going through the calendar; the date lies
        // within the plan's run.
        screen.selectedEndDate(DateFormatter("dd-MMM-yyyy").dateFrom("05-Jan-2027"));
        settle();
        EXPECT_TRUE(screen.submitButton->isEnabled());
        EXPECT_TRUE(driver.tap(screen.submitButton));
        settle();
        // The stack gives a raw pointer; shared_from_this turns it into a shared one, so the
        // review stays alive while the test holds it.
        return std::dynamic_pointer_cast<SIPTopUpReviewViewController>(stack->topViewController()->shared_from_this());
    }
};

TEST_F(SIPTopUpExistingScreenTest, aPlanRowAsksForTheRulesAndTheMandatesAndAppliesTheFirst)
{
    auto screen = open("Monthly", test::envelope(true, "ok", topUpRules));
    auto validation = requestsTo("/schemeValidation/sip");
    ASSERT_EQ(validation.size(), 1u);
    // The two look-ups name the folio differently, folioNumber here and folioNo for the mandates,
    // so the keys cannot be swapped between them.
    EXPECT_EQ(Dict::parse(validation[0].body), (Dict { { "schemeCode", "S9" }, { "folioNumber", "F9" } }));
    auto otm = requestsTo("/folio/otm");
    ASSERT_EQ(otm.size(), 1u);
    EXPECT_EQ(Dict::parse(otm[0].body), (Dict { { "transactionType", "sip" }, { "folioNo", "F9" } }));
    // Nobody picked a bank: the first mandate of the reply was applied on arrival.
    EXPECT_EQ(screen->selectBankTextField->text(), "B");
    EXPECT_EQ(screen->otmNumberLabel->text(), "U1");
    EXPECT_FALSE(screen->otmView->isHidden());
    // Nothing typed yet: the mandate alone does not open Submit.
    EXPECT_FALSE(screen->submitButton->isEnabled());
}

// The mandate's section follows the form's last row, and the page ends under the lowest row it
// shows: the mandate's details when a bank is applied, the bank's field when the folio has none.
TEST_F(SIPTopUpExistingScreenTest, thePageEndsUnderTheRowsItShows)
{
    // Both layouts are checked because the lowest visible row differs, and a height fixed for one
    // would cut off or pad the other.
    for (bool withMandate : { true, false }) {
        SCOPED_TRACE(withMandate ? "a mandate applied" : "no mandate");
        auto screen = open("Monthly", test::envelope(true, "ok", topUpRules), withMandate ? topUpMandate : Dict::parse(R"({"bankList":[]})"));
        ASSERT_EQ(screen->otmView->isHidden(), !withMandate);
        auto* scroll = screen->scrollView.get();
        // Converts a view's bottom edge into the scroll view's coordinates, so that views at
        // different depths can be compared with each other and with the content height.
        auto footIn = [scroll](ui::View& view) { return view.convert(ui::Point { 0, view.bounds().height() }, scroll).y; };
        // The form's last row keeps its warning's room under it.
        double formFoot = footIn(*screen->sipTopUpView->endDateTextField) + CustomTextField::warningTop + CustomTextField::warningHeight;
        double bankTop = screen->bankSectionView->frame().minY();
        // With the next check this brackets the gap: the section may not overlap the form's
        // warning and may start at most 16 points below it.
        EXPECT_LE(formFoot, bankTop);
        EXPECT_LE(bankTop - formFoot, 16) << "the mandate follows the form's last row";
        // The cast gives both branches the common type ui::View, which the conditional needs to
        // yield one reference.
        ui::View& lowest = withMandate ? static_cast<ui::View&>(*screen->otmView) : *screen->selectBankTextField;
        double end = scroll->contentSize().height;
        // The content must reach at least the foot of the lowest row, or that row could not be
        // scrolled fully into view; the next check limits the space left beneath it.
        EXPECT_GE(end, footIn(lowest)) << lowest.name << " scrolls into sight";
        EXPECT_LE(end - footIn(lowest), 24.5) << "no blank band under " << lowest.name;
    }
}

TEST_F(SIPTopUpExistingScreenTest, agreeSendsTheTopUpAndEndsOnTheSuccessScreen)
{
    auto screen = open("Monthly", test::envelope(true, "ok", topUpRules));
    auto shown = review(*screen);
    ASSERT_NE(shown, nullptr);
    // The label follows what was typed: the review helper fills in a percentage, so the row is
    // titled for a percentage and not for an amount.
    EXPECT_EQ(shown->amountOrPercentageLabel->text(), "SIP TopUp Percentage");
    EXPECT_EQ(shown->amountOrPercentageValueLabel->text(), "10");
    EXPECT_EQ(shown->capAmountLabel->text(), "SIP TopUp Cap Date");
    // Shown as month and year only, although the approve body below carries the full day,
    // 05-Jan-2027.
    EXPECT_EQ(shown->capAmountValueLable->text(), "Jan-2027");
    // The test never chooses a top-up frequency, so Yearly is the form's starting choice. It is
    // separate from the plan's own Monthly on the next line, and they are sent as Y and OM.
    EXPECT_EQ(shown->frequencyValueLabel->text(), "Yearly");
    EXPECT_EQ(shown->installmentFrequencyLabel->text(), "Monthly");

    // Scripted before the taps, so the reply is waiting when the approval goes out.
    script("/transaction/existing/sip/topup/approve", test::envelope(true, "ok", Dict { { "transactionId", "X" } }));
    ASSERT_TRUE(driver.tap("submitButton"));
    settle();
    ASSERT_TRUE(driver.tap("agreeButton"));
    settle();
    auto sent = requestsTo("/transaction/existing/sip/topup/approve");
    // Exactly one request after both taps: confirming must not send the top-up twice.
    ASSERT_EQ(sent.size(), 1u);
    auto body = Dict::parse(sent[0].body);
    // 36 characters is the length of a UUID written with its hyphens. The test cannot know the
    // value in advance, so it checks the length and removes the key before comparing the rest.
    EXPECT_EQ(dict::string(body, "idempotencyKey").value_or("").size(), 36u) << "the review's approval key";
    body.erase("idempotencyKey");
    // The plan's own figures, 2000 and 05-Jan-2030, travel beside the top-up's percentage and cap
    // date. The typed text "10" is sent as a number, no top-up amount is included, and the
    // mandate's fields are nested under bankDetailsForECS with OTM as the option.
    EXPECT_EQ(body,
        Dict::parse(R"({"uuid":"","transactionId":"T9","folioNumber":"F9","schemeCode":"S9","amount":2000,"frequency":"OM",
        "topupFrequency":"Y","toDate":"05-Jan-2030","topupPercentage":10,"topupCapMonthYear":"05-Jan-2027",
        "bankDetailsForECS":{"accType":"SB","accNumber":"123","bankName":"B","ifscCode":"IFSC0001","branchName":"BR",
        "paymentOption":"OTM","payoutId":"P1"}})"));
    auto* success = dynamic_cast<TransactionSuccessViewController*>(stack->topViewController());
    ASSERT_NE(success, nullptr);
    EXPECT_TRUE(driver.isTextShown("You have successfully initiated a Systematic Investment Plan Transaction."));
}

TEST_F(SIPTopUpExistingScreenTest, thePlansFrequencyIsReadByItsDisplayName)
{
    struct Case {
        char const* text;
        char const* code;
        // The match depends on case: "monthly" is not taken for Monthly and comes out as
        // Quarterly, code Q, whereas the capitalised Monthly of the other tests is sent as OM.
        char const* shown;
    } const cases[] = { { "Half Yearly", "H", "Half Yearly" }, { "monthly", "Q", "Quarterly" }, { "Quarterly", "Q", "Quarterly" } };
    for (auto const& each : cases) {
        SystematicCornerSIPViewModel plan;
        plan.setSCListTableCellViewModel(planRow(each.text));
        // Stops the test before the optional is dereferenced below.
        ASSERT_TRUE(plan.frequencyType) << each.text;
        EXPECT_EQ(rawValue(*plan.frequencyType), each.code) << each.text;
        EXPECT_EQ(frequencyName(*plan.frequencyType), each.shown) << each.text;
    }
}

TEST_F(SIPTopUpExistingScreenTest, anAmountTypedBeforeTheRulesIsCheckedWhenTheyArrive)
{
    auto late = test::envelope(true, "ok", topUpRules);
    // Settling does not run out this delay, which leaves time to fill in the form while the rules
    // are missing; the advance by 3 further down takes the clock past it.
    late.delay = 2;
    auto screen = open("Monthly", late);
    screen->sipTopUpView->halfYearlyButtonClicked();
    // The overlay covers the form while the rules are out; the amount changes underneath it.
    EXPECT_TRUE(services::ProgressHUD::isVisible());
    // Set in code because the overlay is in the way of typing. The editing event is then sent by
    // hand so that the form's listeners learn of the new text.
    screen->sipTopUpView->sipAmountTextField->setText("200");
    screen->sipTopUpView->sipAmountTextField->sendActions(ui::ControlEvent::EditingChanged);
    screen->selectedEndDate(DateFormatter("dd-MMM-yyyy").dateFrom("05-Jan-2027"));
    settle();
    // Without rules there is no minimum to hold 200 against, so the form counts as complete for
    // now.
    EXPECT_TRUE(screen->submitButton->isEnabled());
    driver.advance(3);
    settle();
    // The arrival of the rules alone triggers the check again: 200 is below 500, so Submit closes
    // without another keystroke and the field explains why.
    EXPECT_FALSE(screen->submitButton->isEnabled());
    EXPECT_EQ(screen->sipTopUpView->sipAmountTextField->warningLabel->text(), "Minimum amount should be ₹ 500.0");
}

TEST_F(SIPTopUpExistingScreenTest, aHalfYearlyCapMonthIsOfferedFromSixMonthsInToTheEnd)
{
    auto screen = open("Monthly", test::envelope(true, "ok", topUpRules));
    // Opened directly with the half-yearly frequency, so the window depends on this argument and
    // the plan's dates, not on a button tapped in the form.
    screen->openCustomCalendarView(false, FrequencyType::halfYearly);
    auto* calendar = dynamic_cast<CustomCalendarViewController*>(screen->presentedViewController());
    ASSERT_NE(calendar, nullptr);
    DateFormatter day("dd-MMM-yyyy");
    ASSERT_TRUE(calendar->minimumDate && calendar->maximumDate);
    // The plan starts on 05-Jan-2020, and one half-yearly step later is 05-Jul-2020, the earliest
    // month offered. The latest is the plan's own end, and the day stays the plan's 05.
    EXPECT_EQ(day.stringFrom(*calendar->minimumDate), "05-Jul-2020");
    EXPECT_EQ(day.stringFrom(*calendar->maximumDate), "05-Jan-2030");
    EXPECT_EQ(calendar->selectedDay, "05");
}

}

namespace {

// On each phone, Submit at the screen's foot rides above the keyboard's parts of every field the
// investor edits, with the field above it, and goes back to the foot when the keyboard goes.
using SIPTopUpOnAPhoneTest = test::OnEachPhone<SIPTopUpExistingScreenTest>;

TEST_P(SIPTopUpOnAPhoneTest, submitRidesAboveTheKeyboardOfEveryField)
{
    auto screen = open("Monthly", test::envelope(true, "ok", topUpRules));
    // In window coordinates the phone's height is also the y of its bottom edge, where Submit
    // rests when no keyboard is up.
    double foot = GetParam().height;
    auto& form = *screen->sipTopUpView;
    // The fields have different classes, so each is cast to the shared ui::TextField to make one
    // list. The keyboard is not dismissed between them, so the loop also covers moving straight
    // from one field to the next.
    for (ui::TextField* field : { static_cast<ui::TextField*>(form.sipAmountTextField.get()),
             static_cast<ui::TextField*>(form.sipPercentageTextField.get()), static_cast<ui::TextField*>(screen->selectBankTextField.get()) }) {
        SCOPED_TRACE(field->name);
        ASSERT_TRUE(driver.tap(field));
        settle();
        // Asked for each field after settling, since the height covered can differ with the field
        // being edited. Submit's bottom edge must sit exactly that far above the screen's foot.
        double covered = services::KeyboardManager::shared().coveredHeight(*field);
        EXPECT_EQ(test::frameInWindow(*screen->submitButton).maxY(), foot - covered);
        // The scroll view has to shrink together with Submit's rise; its lower edge meets the
        // button's top, which leaves neither an overlap nor a gap.
        EXPECT_EQ(test::frameInWindow(*screen->scrollView).maxY(), test::frameInWindow(*screen->submitButton).minY())
            << "nothing of the form under Submit";
        EXPECT_LE(test::frameInWindow(*field).maxY(), test::frameInWindow(*screen->submitButton).minY());
        EXPECT_GE(test::frameInWindow(*field).minY(), 88);
    }
    // The last field still has the keyboard up here, so this checks the way back: with nothing
    // covered, Submit returns to the foot.
    driver.dismissKeyboard();
    settle();
    EXPECT_EQ(test::frameInWindow(*screen->submitButton).maxY(), foot);
}

// Repeats the test for each listed phone size, with phoneName supplying the suffix that tells the
// runs apart in the results.
INSTANTIATE_TEST_SUITE_P(Phones, SIPTopUpOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}
