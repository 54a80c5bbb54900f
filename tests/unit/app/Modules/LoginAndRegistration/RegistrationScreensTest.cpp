// The new investor's registration driven as a person would, from the container's KYC step to the
// success page, against a scripted server; the container's guards and indicator.
#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsWebViewController.h"
#include "app/Modules/LoginAndRegistration/View/ConfirmationViewController.h"
#include "app/Modules/LoginAndRegistration/View/CreateAccountViewController.h"
#include "app/Modules/LoginAndRegistration/View/KYCStatusViewController.h"
#include "app/Modules/LoginAndRegistration/View/RegistrationSuccessViewController.h"
#include "app/Modules/LoginAndRegistration/View/RegistrationViewController.h"
#include "app/Modules/Validation/ValidationColors.h"
#include "platform/json/Dict.h"
#include "platform/services/KeyboardManager.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextMetric.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace plenwick;

namespace {

// The answer that lets a new investor continue: type NEW together with a true flag. Its values are
// followed through the later steps, with the name and e-mail going into the user ID suggestion and
// REG-1 into both OTP requests.
Dict const verifiedKyc = { { "registrationType", "NEW" }, { "kycVerifiedFlag", true }, { "panHolderName", "Priya Nair" },
    { "emailId", "priya.nair@example.com" }, { "contactNumber", "9123456780" }, { "id", "REG-1" } };

// The tests script answers by path, act through the driver, call settle() and then look at the
// screen and at requestsTo(). The container shows one step at a time as its child, so step() both
// tells which step is up and gives access to its controls. Moving on replaces that child, so step
// pointers must be fetched again after a change.
class RegistrationScreensTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    /// The container pushed over a first screen, as the login screen's "Register" does.
    void open()
    {
        // A plain first screen under the container gives the tests something to return to. Each
        // call builds a new pair, so a loop can call open() to start its next case with an
        // untouched form.
        root = std::make_shared<ui::ViewController>();
        showRoot(root);
        container = instantiate<RegistrationViewController>(AppStoryboard::loginAndRegistration);
        stack->pushViewController(container, false);
        settle();
    }

    // Returns null both when the container has no child and when the child is another step, so a
    // null check also tests which step is showing. The pointer does not own the step.
    template<class Step>
    Step* step() const
    {
        return container->children().empty() ? nullptr : dynamic_cast<Step*>(container->children().front().get());
    }
    // Looks the step up on each call, so it turns null once the container has moved past the KYC
    // step.
    KYCStatusViewController* kyc() const { return step<KYCStatusViewController>(); }

    /// Picks a date of birth in the field's picker and leaves the field.
    void pickBirthDate(int year, unsigned month, unsigned day)
    {
        // A failed assertion leaves only this helper, not the calling test. The tap comes first
        // because the field has to be in editing before its picker is used.
        ASSERT_TRUE(driver.tap(kyc()->dobTextField));
        auto* picker = dynamic_cast<ui::DatePicker*>(kyc()->dobTextField->inputView.get());
        ASSERT_NE(picker, nullptr);
        driver.setDate(picker, test::ManualClockScope::utc(year, month, day));
        // Ending the edit is what makes the age rule judge the date; setting the wheel alone only
        // changes the text.
        driver.dismissKeyboard();
    }

    /// A verified PAN, an adult, the terms ticked.
    void fillKycStep(std::string const& pan = "ABCDE1234F")
    {
        // Scripted before the PAN is entered, because entering a whole PAN starts the lookup
        // straight away.
        script("/registration/verifyPan", test::envelope(true, "ok", Dict { { "panVerifiedFlag", true } }));
        replaceText(kyc()->panTextField, pan);
        pickBirthDate(1990, 1, 1);
        // The button toggles, so this must run once on a fresh form; a second call would take the
        // tick off again.
        driver.tap(kyc()->termsButton);
    }

    std::shared_ptr<ui::ViewController> root;
    std::shared_ptr<RegistrationViewController> container;
};

TEST_F(RegistrationScreensTest, thePanIsCheckedWhileTypedAndTheDateAgainstTheAgeRule)
{
    // The day is fixed at 15 March 2024 because the age limit is tested to the day: someone born
    // on 16 March 2006 is one day short of 18, and someone born on 15 March 2006 is exactly 18.
    test::ManualClockScope day(test::ManualClockScope::utc(2024, 3, 15, 9), "UTC");
    open();
    auto* screen = kyc();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->verifyKYCButton->isEnabled());
    EXPECT_EQ(screen->verifyKYCButton->alpha(), 0.5);
    EXPECT_EQ(screen->verifyKYCButton->bgColor, ui::Color::lightGray());
    EXPECT_TRUE(screen->successView->isHidden());

    // The delay holds the answer back so the "validating ..." text can be seen; advance(1) below
    // then lets it arrive.
    auto slow = test::envelope(true, "ok", Dict { { "panVerifiedFlag", true } });
    slow.delay = 1;
    script("/registration/verifyPan", slow);
    driver.tap(screen->panTextField);
    driver.type(screen->panTextField, "ABCDE1234F");
    EXPECT_EQ(screen->panTextField->warningLabel->text(), "validating ...");
    driver.advance(1);
    settle();
    EXPECT_EQ(requestsTo("/registration/verifyPan").size(), 1u) << "only the whole PAN is looked up";
    EXPECT_EQ(screen->panTextField->warningLabel->text(), "Pan is valid");
    EXPECT_EQ(screen->panTextField->warningLabel->textColor(), ValidationColors::okColor);

    // Tapping alone fills the field with the clock's date. The year 2024 is of course a minor's,
    // but no warning shows until editing ends.
    ASSERT_TRUE(driver.tap(screen->dobTextField));
    EXPECT_EQ(screen->dobTextField->text(), "15-Mar-2024") << "an empty field opens on today";
    auto* picker = dynamic_cast<ui::DatePicker*>(screen->dobTextField->inputView.get());
    ASSERT_NE(picker, nullptr);
    // The wheel stops at the current moment, so a birth date in the future can't be chosen.
    EXPECT_EQ(picker->maximumDate(), day.now());
    driver.setDate(picker, test::ManualClockScope::utc(2006, 3, 16));
    EXPECT_EQ(screen->dobTextField->text(), "16-Mar-2006");
    EXPECT_EQ(screen->dobTextField->warningLabel->text(), "") << "the rule judges when editing ends";
    driver.dismissKeyboard();
    EXPECT_EQ(screen->dobTextField->warningLabel->text(), "Registration is not allowed for minor");

    pickBirthDate(2006, 3, 15);
    EXPECT_EQ(screen->dobTextField->text(), "15-Mar-2006") << "18 years to the day";
    EXPECT_EQ(screen->dobTextField->warningLabel->text(), "");
    // The PAN and the date are both good by now, so the missing tick is all that keeps the button
    // off. Unticking at the end shows that the button follows the form in both directions.
    EXPECT_FALSE(screen->verifyKYCButton->isEnabled()) << "the terms are not ticked";
    ASSERT_TRUE(driver.tap(screen->termsButton));
    EXPECT_TRUE(screen->termsButton->isSelected());
    EXPECT_TRUE(screen->verifyKYCButton->isEnabled());
    EXPECT_EQ(screen->verifyKYCButton->bgColor, AppColors::blue);
    ASSERT_TRUE(driver.tap(screen->termsButton));
    EXPECT_FALSE(screen->verifyKYCButton->isEnabled());
}

// Verify tapped while the date wheel is still up checks the date the field shows: its editing
// ends first. A minor's date then keeps Verify off and nothing is sent.
TEST_F(RegistrationScreensTest, verifyTappedWithTheDateWheelUpChecksTheDateShown)
{
    // With the clock here, the 1985 date belongs to a 39-year-old and the 2010 date to a
    // 14-year-old, whatever day the test is run.
    test::ManualClockScope day(test::ManualClockScope::utc(2024, 3, 15, 9), "UTC");
    struct Case {
        char const* why;
        int year;
        // The date text expected in the request; null means that no request may be sent.
        char const* sent;
    };
    Case const cases[] = {
        { "another adult's date", 1985, "02-Feb-1985" },
        { "a minor's date", 2010, nullptr },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        open();
        fillKycStep();
        ASSERT_TRUE(kyc()->verifyKYCButton->isEnabled());
        ASSERT_TRUE(driver.tap(kyc()->dobTextField));
        auto* picker = dynamic_cast<ui::DatePicker*>(kyc()->dobTextField->inputView.get());
        ASSERT_NE(picker, nullptr);
        // The earlier 1990 date has passed the rule, so Verify is still enabled while the wheel
        // already shows another date. That gap between the judged and the displayed date is what
        // this test is about.
        driver.setDate(picker, test::ManualClockScope::utc(c.year, 2, 2));
        ASSERT_TRUE(kyc()->dobTextField->isFirstResponder());

        // Requests of earlier cases remain in the log, so the check is on the increase.
        auto before = requestsTo("/registration/verifyKYC").size();
        // A refusal keeps the KYC step on screen, so its field can still be read below. In the
        // minor's case the answer must stay unused.
        script("/registration/verifyKYC", test::envelope(false, "KYC service unavailable."));
        // The tap lands in both cases, as the button is enabled at that moment. The tap first ends
        // the editing, the rule then judges the new date, and only a date that passes leads to a
        // request.
        EXPECT_TRUE(driver.tap(kyc()->verifyKYCButton));
        settle();
        EXPECT_FALSE(kyc()->dobTextField->isFirstResponder());
        auto sent = requestsTo("/registration/verifyKYC");
        if (!c.sent) {
            EXPECT_EQ(sent.size(), before) << "nothing is sent";
            EXPECT_FALSE(kyc()->verifyKYCButton->isEnabled());
            EXPECT_EQ(kyc()->dobTextField->warningLabel->text(), "Registration is not allowed for minor");
            continue;
        }
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(dict::parse(sent.back().body), (Dict { { "panNumber", "ABCDE1234F" }, { "dob", c.sent } }));
    }
}

TEST_F(RegistrationScreensTest, aPanThatCannotRegisterIsSentAwayByAnAlert)
{
    struct Case {
        char const* why;
        Dict data;
        std::string message;
    };
    // A NEW investor without KYC gets text composed by the app, showing the PAN as typed, in lower
    // case. For a registered investor or a reply with no type, the alert shows the message inside
    // data, not the envelope's "ok".
    Case const cases[] = {
        { "new, without KYC: the styled alert", Dict { { "registrationType", "NEW" }, { "kycVerifiedFlag", false } },
            "PAN: abcde1234f\nKYC: Not Available/Verified\n\nPlease get your KYC Updated/Verified from respective KRA." },
        { "registered already: the server's message",
            Dict { { "registrationType", "NEW_REGISTERED" }, { "message", "Please login with your user ID." } },
            "Please login with your user ID." },
        { "no type at all", Dict { { "message", "Not possible." } }, "Not possible." },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        open();
        fillKycStep("abcde1234f");
        script("/registration/verifyKYC", test::envelope(true, "ok", c.data));
        ASSERT_TRUE(driver.tap(kyc()->verifyKYCButton));
        settle();
        ASSERT_NE(driver.alert(), nullptr);
        EXPECT_EQ(driver.alertMessage(), c.message);
        // Only the alert composed by the app may carry styled text, so the cases with a plain
        // message skip the colour checks.
        if (auto const& styled = driver.alert()->attributedMessage()) {
            // The status words are located by search, so the colour is read at their first
            // character; the last character of the message stands for the rest of the text.
            auto red = styled->string().find("Not Available/Verified");
            EXPECT_EQ(styled->attributesAt(red).foregroundColor, ui::Color::rgb255(242, 22, 22));
            EXPECT_EQ(styled->attributesAt(styled->length() - 1).foregroundColor, AppColors::grey);
        }
        // The same entry that the alert shows in lower case is sent in upper case.
        EXPECT_EQ(dict::parse(requestsTo("/registration/verifyKYC").back().body),
            (Dict { { "panNumber", "ABCDE1234F" }, { "dob", "01-Jan-1990" } }));
        // Confirming the alert removes the container, leaving the screen beneath it on top.
        ASSERT_TRUE(driver.tapAlertAction("OK"));
        settle();
        EXPECT_EQ(stack->topViewController(), root.get()) << "OK ends the registration";
    }
}

TEST_F(RegistrationScreensTest, aRefusedCheckToastsAndTheFormStays)
{
    open();
    fillKycStep();
    script("/registration/verifyKYC", test::envelope(false, "KYC service unavailable."));
    ASSERT_TRUE(driver.tap(kyc()->verifyKYCButton));
    settle();
    EXPECT_TRUE(isToastShown("KYC service unavailable."));
    // A refusal leaves the form filled and the button on, so the second attempt below needs no new
    // input.
    EXPECT_TRUE(kyc()->verifyKYCButton->isEnabled());
    EXPECT_TRUE(kyc()->successView->isHidden());

    // Success without data is different from data without a type: here there is neither an alert
    // nor the success view, whereas the latter brings up an alert.
    script("/registration/verifyKYC", test::envelope(true, "ok"));
    ASSERT_TRUE(driver.tap(kyc()->verifyKYCButton));
    settle();
    EXPECT_TRUE(kyc()->successView->isHidden()) << "a reply without data changes nothing";
    EXPECT_EQ(driver.alert(), nullptr);
}

TEST_F(RegistrationScreensTest, aNewInvestorRegistersInThreeSteps)
{
    open();
    EXPECT_EQ(container->kycStatusLabel->textColor(), AppColors::darkBlue);
    EXPECT_EQ(container->createAccountLabel->textColor(), AppColors::grey);
    EXPECT_FALSE(container->kycStatusStepImage->isHidden());

    fillKycStep();
    // The delay keeps the check running long enough to see which controls are off; Cancel must
    // stay usable throughout.
    auto slowKyc = test::envelope(true, "KYC verified successfully.", verifiedKyc);
    slowKyc.delay = 1;
    script("/registration/verifyKYC", slowKyc);
    ASSERT_TRUE(driver.tap(kyc()->verifyKYCButton));
    EXPECT_FALSE(container->homeButton->isEnabled()) << "Home rests while the check runs";
    EXPECT_FALSE(kyc()->calenderButton->isEnabled());
    EXPECT_TRUE(kyc()->cancelButton->isEnabled());
    driver.advance(1);
    settle();
    EXPECT_TRUE(container->homeButton->isEnabled());
    // After the check, the success view takes the place of Verify and Cancel, and the PAN that was
    // checked can no longer be edited.
    EXPECT_FALSE(kyc()->successView->isHidden());
    EXPECT_TRUE(kyc()->verifyKYCButton->isHidden());
    EXPECT_TRUE(kyc()->cancelButton->isHidden());
    EXPECT_FALSE(kyc()->panTextField->isEnabled());

    // The empty message tests the fallback text. The step must also recover, with the button on
    // and the indicator gone, since the same button is tapped again below.
    script("/registration/generateUserId", test::envelope(false, ""));
    ASSERT_TRUE(driver.tap(kyc()->createAccountButton));
    settle();
    EXPECT_TRUE(isToastShown("Some error occurred, Please try again.")) << "a refusal without words still says so";
    EXPECT_TRUE(kyc()->createAccountButton->isEnabled());
    EXPECT_TRUE(kyc()->createAccountActivityIndicator->isHidden());

    // The new script replaces the refusal for the same path, so the second tap succeeds.
    script("/registration/generateUserId", test::envelope(true, "ok", Dict { { "userId", "priya.nair" } }));
    ASSERT_TRUE(driver.tap(kyc()->createAccountButton));
    settle();
    // Two, because the refused attempt was sent as well.
    ASSERT_EQ(requestsTo("/registration/generateUserId").size(), 2u);
    // The body joins two sources: the date and PAN come from the form, the e-mail and name from
    // the KYC answer, with panHolderName sent as userName.
    EXPECT_EQ(dict::parse(requestsTo("/registration/generateUserId").back().body),
        (Dict { { "dob", "01-Jan-1990" }, { "emailId", "priya.nair@example.com" }, { "pan", "ABCDE1234F" }, { "userName", "Priya Nair" } }));
    // Fetched by type because the container has swapped its child; kyc() would return null from
    // here on.
    auto* account = step<CreateAccountViewController>();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(container->children().size(), 1u) << "the KYC step has left";
    EXPECT_EQ(container->registrationStep, RegistrationStepState::createAccountStep);
    // The finished step's text starts with the attachment character that stands for the done mark,
    // so it has to be part of the comparison.
    EXPECT_EQ(container->kycStatusLabel->text(), std::string(ui::AttributedString::attachmentCharacter) + " KYC Status");
    EXPECT_EQ(container->kycStatusLabel->textColor(), ui::Color::rgb255(57, 181, 74));
    EXPECT_TRUE(container->kycStatusStepImage->isHidden());
    // The suggestion from the server prefills the user ID, and the contact details come from the
    // earlier KYC answer.
    EXPECT_EQ(account->userIdTextField->text(), "priya.nair");
    EXPECT_EQ(account->emailLabel->text(), "priya.nair@example.com");
    EXPECT_EQ(account->mobileNumberLabel->text(), "9123456780");

    // Edit is tapped before the suggested user ID is replaced, as a person would do. The new value
    // "inv01x" must then appear in both requests below.
    ASSERT_TRUE(driver.tap("editButton"));
    replaceText(account->userIdTextField, "inv01x");
    replaceText(account->passwordTextField, "Abcd@123");
    // Differs from the password in the last digit only. The mismatch alone keeps Submit off, as
    // correcting it enables the button.
    replaceText(account->confirmPasswordTextField, "Abcd@124");
    EXPECT_EQ(account->confirmPasswordTextField->warningLabel->text(), "Password mismatch");
    EXPECT_FALSE(account->submitButton->isEnabled());
    replaceText(account->confirmPasswordTextField, "Abcd@123");
    ASSERT_TRUE(account->submitButton->isEnabled());

    // One tap on Submit leads to two requests, the availability check and then the OTP, so both
    // answers must be scripted beforehand. The query is part of this script's path.
    script("/registration/userId/availability/inv01x?userId=inv01x",
        test::envelope(true, "ok", Dict { { "userIdAvailableFlag", true } }));
    script("/registration/otp/generate", test::envelope(true, "OTP sent"));
    ASSERT_TRUE(driver.tap(account->submitButton));
    settle();
    ASSERT_EQ(requestsTo("/registration/otp/generate").size(), 1u);
    // The PAN and REG-1 were never entered on this step; they were carried over from the KYC step.
    // Only the user ID and password come from the form here.
    EXPECT_EQ(dict::parse(requestsTo("/registration/otp/generate").back().body),
        (Dict { { "panNumber", "ABCDE1234F" }, { "userId", "inv01x" }, { "password", "Abcd@123" }, { "id", "REG-1" } }));

    auto* confirmation = step<ConfirmationViewController>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(container->createAccountLabel->textColor(), ui::Color::rgb255(57, 181, 74));
    EXPECT_EQ(container->confirmationLabel->textColor(), AppColors::darkBlue);
    EXPECT_FALSE(container->confirmationStepImage->isHidden());
    EXPECT_TRUE(container->createAccountStepImage->isHidden());

    // Seven digits are one too many and bring the warning, whose text is matched exactly, double
    // space included. Six digits clear the way for Submit.
    replaceText(confirmation->optTextField, "1234567");
    EXPECT_EQ(confirmation->optTextField->warningLabel->text(), "OTP  must be of 6 digits");
    replaceText(confirmation->optTextField, "123456");
    // Held back for the same reason as the KYC answer: while the code is being checked, both Home
    // and Resend must be off.
    auto slowOtp = test::envelope(true, "Registered");
    slowOtp.delay = 1;
    script("/registration/otp/verify", slowOtp);
    ASSERT_TRUE(driver.tap(confirmation->submitButton));
    EXPECT_FALSE(container->homeButton->isEnabled());
    EXPECT_FALSE(confirmation->resendButton->isEnabled());
    driver.advance(1);
    settle();
    ASSERT_EQ(requestsTo("/registration/otp/verify").size(), 1u);
    EXPECT_EQ(dict::parse(requestsTo("/registration/otp/verify").back().body),
        (Dict { { "panNumber", "ABCDE1234F" }, { "otp", "123456" }, { "id", "REG-1" } }));
    // The success page is the top of the navigation stack, not another step inside the container.
    ASSERT_NE(dynamic_cast<RegistrationSuccessViewController*>(stack->topViewController()), nullptr);

    ASSERT_TRUE(driver.tap("proceedToLoginButton"));
    EXPECT_EQ(stack->topViewController(), root.get());
    // Going to the login removes the success page and the container together, so no registration
    // screen is left to go back to.
    EXPECT_EQ(stack->viewControllers().size(), 1u);
}

// On the last step two steps lead with their done mark: each still takes one line, in line with
// the third, side by side on the screen.
TEST_F(RegistrationScreensTest, theStepsStayOnOneLineOnEachPhone)
{
    auto drawnWidth = [](ui::Label const& label) {
        std::string text = label.text().value_or("");
        double mark = 0;
        if (auto at = text.find(ui::AttributedString::attachmentCharacter); at != std::string::npos) {
            text.erase(at, std::strlen(ui::AttributedString::attachmentCharacter));
            mark = 20; // the 16-point mark and the gap after it
        }
        return ui::textSize(text, label.font()).width + mark;
    };
    for (auto size : test::phoneSizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        test::PhoneScreen phone(size);
        // The window gets its size before open(), so the container is laid out for this phone from
        // the start.
        window->setFrame({ 0, 0, size.width, size.height });
        open();
        // Jumps straight to the last step, the widest state, since both earlier labels then carry
        // their mark.
        container->updateRegistrationView(RegistrationStepState::confirmationStep, "ABCDE1234F", "REG-1");
        settle();
        // Without this check the test could pass on labels that lack the mark and so need less
        // room.
        ASSERT_NE(container->createAccountLabel->attributedText(), std::nullopt) << "marked done";
        // Right edge of the label before. Each label must start at or after it, so overlap fails:
        // if the first ends at 120, the second may start at 120 but not at 119. After the loop it
        // is the right edge of the row.
        double lastEnd = 0;
        for (ui::Label* label : { container->kycStatusLabel.get(), container->createAccountLabel.get(), container->confirmationLabel.get() }) {
            auto box = test::frameInWindow(*label);
            EXPECT_EQ(label->numberOfLines(), 1) << label->name;
            // A line count of one is not enough by itself, as text too long for its box would be
            // cut off; the needed width must fit too.
            EXPECT_LE(drawnWidth(*label), box.width()) << label->name;
            EXPECT_EQ(box.minY(), test::frameInWindow(*container->kycStatusLabel).minY()) << label->name;
            EXPECT_GE(box.minX(), lastEnd) << label->name;
            lastEnd = box.maxX();
        }
        EXPECT_LE(lastEnd, size.width);
    }
}

TEST_F(RegistrationScreensTest, theContainerStaysOnItsStepWhenAValueIsMissing)
{
    struct Case {
        char const* why;
        RegistrationStepState step;
        std::optional<std::string> pan;
        std::optional<std::string> registrationId;
        std::string toast;
    };
    // The PAN is checked before the registration id, so when both are missing only the PAN is
    // named. An empty registration id counts as missing, just like an absent one.
    Case const cases[] = {
        { "create account without a PAN", RegistrationStepState::createAccountStep, std::nullopt, std::nullopt, "Pan is not available" },
        { "confirmation without either: the PAN is named", RegistrationStepState::confirmationStep, std::nullopt, std::nullopt,
            "Pan is not available" },
        { "confirmation with an empty registration id", RegistrationStepState::confirmationStep, "ABCDE1234F", "",
            "Registration id is not available" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        open();
        container->updateRegistrationView(c.step, c.pan, c.registrationId);
        settle();
        EXPECT_NE(kyc(), nullptr);
        // Compares the whole list of overlays, so exactly one toast may be showing.
        EXPECT_EQ(driver.overlayTexts(), std::vector<std::string> { c.toast });
        EXPECT_EQ(container->kycStatusLabel->textColor(), AppColors::darkBlue);
        // Lets the toast run out, so that it isn't still listed when the next case compares its
        // own.
        driver.advance(3);
    }

    open();
    // The same call without the fourth argument was refused above, so that argument supplies the
    // PAN for this step. The two before it may be absent, and with no suggestion the user ID field
    // starts empty.
    container->updateRegistrationView(RegistrationStepState::createAccountStep, std::nullopt, std::nullopt, "ABCDE1234F");
    settle();
    auto* account = step<CreateAccountViewController>();
    ASSERT_NE(account, nullptr) << "a PAN is enough";
    EXPECT_EQ(account->userIdTextField->text(), "");
}

TEST_F(RegistrationScreensTest, theTermsLinkOpensTheTermsPageOverTheStep)
{
    open();
    ASSERT_TRUE(driver.tap("termsLinkButton"));
    settle();
    // The page is presented over the container and not pushed on the stack, so the step stays in
    // place underneath with its form.
    auto* terms = dynamic_cast<TermsWebViewController*>(container->presentedViewController());
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->termsFileName, "termcondition-init-transaction");
    EXPECT_FALSE(terms->transactionType.has_value());
    EXPECT_FALSE(kyc()->termsButton->isSelected()) << "reading the terms accepts nothing";
}

TEST_F(RegistrationScreensTest, homeLeavesForTheFirstScreen)
{
    open();
    // Puts a plain screen and a second container above the first, making a stack of four. Going
    // back by one would land on the plain screen, so only a return to the very first screen
    // satisfies the check.
    stack->pushViewController(std::make_shared<ui::ViewController>(), false);
    stack->pushViewController(instantiate<RegistrationViewController>(AppStoryboard::loginAndRegistration), false);
    settle();
    ASSERT_TRUE(driver.tap("homeButton"));
    settle();
    EXPECT_EQ(stack->topViewController(), root.get());
}

// The date of birth stands clear of its wheel and the wheel's bar where the step shows it, on
// each phone: the wheel leaves the form where it stands, PAN in sight under the header.
using RegistrationOnAPhoneTest = test::OnEachPhone<RegistrationScreensTest>;

TEST_P(RegistrationOnAPhoneTest, theDateWheelLeavesTheStepWhereItStands)
{
    open();
    auto& dob = *kyc()->dobTextField;
    ui::ScrollView* body = nullptr;
    // Climbs from the field through its parents and stops at the nearest scroll view, the one that
    // would move if the form made room for the wheel.
    for (auto* up = dob.superview(); up && !body; up = up->superview())
        body = dynamic_cast<ui::ScrollView*>(up);
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(driver.tap(&dob));
    settle();
    ASSERT_NE(dob.inputView, nullptr) << "the date wheel is up";
    // An offset of zero shows that the form did not scroll when the wheel came up.
    EXPECT_EQ(body->contentOffset().y, 0);
    // The field's lower edge must lie at or above the covered area. On a screen 667 points high
    // with 260 covered, it may reach down to 407.
    EXPECT_LE(test::frameInWindow(dob).maxY(), GetParam().height - services::KeyboardManager::shared().coveredHeight(dob));
    EXPECT_GE(test::frameInWindow(*kyc()->panTextField).minY(), test::frameInWindow(*body).minY()) << "PAN in sight";
}

// Runs the test once for each size in phoneSizes, with phoneName supplying the name each run is
// reported under.
INSTANTIATE_TEST_SUITE_P(Phones, RegistrationOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}
