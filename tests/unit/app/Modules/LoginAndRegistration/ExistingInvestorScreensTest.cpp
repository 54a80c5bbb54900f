// An existing investor creates a user ID, driven as a person would: the folio check, the
// suggested user ID and password, the OTP and the success page, against a scripted server.
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/LoginAndRegistration/View/CreateUserIdOtpViewController.h"
#include "app/Modules/LoginAndRegistration/View/CreateUserIdViewController.h"
#include "app/Modules/LoginAndRegistration/View/CreateUserVerifyViewController.h"
#include "app/Modules/LoginAndRegistration/View/RegistrationSuccessViewController.h"
#include "platform/json/Dict.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/support/SignInScreenFixture.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// What the folio check answers with. The date of birth, email, PAN and holder name go into the
// request for a suggested user ID, and the id "REG-2" is carried on into both OTP requests.
Dict const folioDetails = { { "contactNumber", "9000011111" }, { "dob", "12-Aug-1980" }, { "emailId", "vikram.singh@example.com" },
    { "verified", true }, { "panHolderName", "Vikram Singh" }, { "pan", "ABCDE1234F" }, { "id", "REG-2" } };

// Starts each test on the folio check, pushed over a plain root screen. Replies are scripted
// before the tap that needs them, and the tests read the stack's top controller to learn where the
// flow has gone.
class ExistingInvestorScreensTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    ExistingInvestorScreensTest()
    {
        // The root stands in for the screen below the registration; it is kept in a member so that
        // the end of the flow can be compared with it.
        root = std::make_shared<ui::ViewController>();
        showRoot(root);
        screen = instantiate<CreateUserVerifyViewController>(AppStoryboard::loginAndRegistration);
        stack->pushViewController(screen, false);
        settle();
    }

    // Enters values that enable Verify. The PAN is in lower case on purpose, to show where it is
    // raised to capitals and where it is not. The terms button is a toggle, so a second call on
    // the same screen would take the agreement back.
    void fill()
    {
        replaceText(screen->folioNoTextField, "1234");
        replaceText(screen->accNoTextField, "000123");
        replaceText(screen->panTextField, "abcde1234f");
        driver.tap(screen->termsButton);
    }

    std::shared_ptr<ui::ViewController> root;
    std::shared_ptr<CreateUserVerifyViewController> screen;
};

TEST_F(ExistingInvestorScreensTest, theFieldsTheirRulesAndTheTermsDecideVerify)
{
    EXPECT_FALSE(screen->verifyButton->isEnabled());
    EXPECT_TRUE(screen->activityIndicator->isHidden());
    // Thirteen digits, one more than the twelve allowed.
    replaceText(screen->folioNoTextField, "1234567890123");
    EXPECT_EQ(screen->folioNoTextField->warningLabel->text(), "Folio number should not be more than 12 numbers");
    replaceText(screen->accNoTextField, "00 12");
    EXPECT_EQ(screen->accNoTextField->text(), "0012") << "a blank is no key of the number pad";
    // Nine characters are one short of a PAN. No warning appears for it, but Verify stays off even
    // after the terms are accepted.
    replaceText(screen->panTextField, "abcde1234");
    EXPECT_EQ(screen->panTextField->warningLabel->text(), "");
    driver.tap(screen->termsButton);
    EXPECT_FALSE(screen->verifyButton->isEnabled());
    // These values show the range that passes: a folio of a single digit and an account number of
    // twenty digits with leading zeros.
    replaceText(screen->folioNoTextField, "1");
    replaceText(screen->accNoTextField, "00000000000000000012");
    replaceText(screen->panTextField, "abcde1234f");
    EXPECT_TRUE(screen->verifyButton->isEnabled());
    // The fields are still valid, so this second tap on the terms is the one thing that turns
    // Verify off.
    driver.tap(screen->termsButton);
    EXPECT_FALSE(screen->verifyButton->isEnabled());
}

TEST_F(ExistingInvestorScreensTest, aFolioHolderGetsAUserIdThroughTheOtp)
{
    fill();
    auto slow = test::envelope(true, "Folio verified successfully.", folioDetails);
    // The delay holds the reply back, so that the busy state can be checked between the tap and
    // the advance of the clock. A settle straight after the tap could run past that state.
    slow.delay = 1;
    script("/registration/verify", slow);
    script("/registration/generateUserId", test::envelope(true, "ok", Dict { { "userId", "vikram.singh" } }));
    ASSERT_TRUE(driver.tap(screen->verifyButton));
    EXPECT_FALSE(screen->homeButton->isEnabled());
    EXPECT_FALSE(screen->cancelButton->isEnabled());
    EXPECT_FALSE(screen->activityIndicator->isHidden());
    // Moves past the delay of 1; settle then lets the folio reply, the user ID request that
    // follows it and the push of the next screen finish.
    driver.advance(1);
    settle();
    ASSERT_EQ(requestsTo("/registration/verify").size(), 1u);
    // The PAN typed as "abcde1234f" is sent in capitals, and the account number goes as text, so
    // "000123" keeps its zeros.
    EXPECT_EQ(dict::parse(requestsTo("/registration/verify").front().body),
        (Dict { { "bankAccountNo", "000123" }, { "folioNo", "1234" }, { "pan", "ABCDE1234F" } }));
    // This body is built from the folio reply and not from the form: panHolderName becomes
    // userName, and contactNumber is left out.
    EXPECT_EQ(dict::parse(requestsTo("/registration/generateUserId").front().body),
        (Dict { { "dob", "12-Aug-1980" }, { "emailId", "vikram.singh@example.com" }, { "pan", "ABCDE1234F" }, { "userName", "Vikram Singh" } }));

    auto* userIdScreen = dynamic_cast<CreateUserIdViewController*>(stack->topViewController());
    ASSERT_NE(userIdScreen, nullptr);
    EXPECT_EQ(userIdScreen->panNumber, "abcde1234f") << "the PAN that was sent, as typed";
    EXPECT_EQ(userIdScreen->userIdTextField->text(), "vikram.singh");
    EXPECT_EQ(userIdScreen->emailLabel->text(), "vikram.singh@example.com");

    replaceText(userIdScreen->passwordTextField, "Abcd@123");
    replaceText(userIdScreen->confirmPasswordTextField, "Abcd@123");
    // The user ID appears in both the path and the query, so the scripted address has to match the
    // ID suggested above. This first reply says the ID is taken, although the envelope itself
    // reports success.
    script("/registration/userId/availability/vikram.singh?userId=vikram.singh",
        test::envelope(true, "ok", Dict { { "userIdAvailableFlag", false } }));
    ASSERT_TRUE(driver.tap(userIdScreen->submitButton));
    settle();
    EXPECT_TRUE(isToastShown("User ID is not available")) << "the data carries no message of its own";
    // The availability check comes before the OTP, so a taken ID must not cause one to be sent.
    EXPECT_TRUE(requestsTo("/registration/otp/generate").empty());

    script("/registration/userId/availability/vikram.singh?userId=vikram.singh",
        test::envelope(true, "ok", Dict { { "userIdAvailableFlag", true } }));
    script("/registration/otp/generate", test::envelope(true, "OTP sent"));
    ASSERT_TRUE(driver.tap(userIdScreen->submitButton));
    settle();
    ASSERT_EQ(requestsTo("/registration/otp/generate").size(), 1u);
    // The PAN goes out here in lower case, as the user ID screen holds it, unlike in the folio
    // check.
    EXPECT_EQ(dict::parse(requestsTo("/registration/otp/generate").front().body),
        (Dict { { "panNumber", "abcde1234f" }, { "userId", "vikram.singh" }, { "password", "Abcd@123" }, { "id", "REG-2" } }));

    auto* otp = dynamic_cast<CreateUserIdOtpViewController*>(stack->topViewController());
    ASSERT_NE(otp, nullptr);
    // A refused resend shows the server's message and leaves the OTP screen usable, as the steps
    // after it prove.
    script("/registration/resendOTP", test::envelope(false, "Please wait a minute."));
    ASSERT_TRUE(driver.tap(otp->resendButton));
    settle();
    EXPECT_TRUE(isToastShown("Please wait a minute."));
    replaceText(otp->optTextField, "123456");
    script("/registration/otp/verify", test::envelope(true, "Registered"));
    ASSERT_TRUE(driver.tap(otp->submitButton));
    settle();
    // The user ID and password went with the request for the OTP and are not repeated; this body
    // has the PAN, the OTP and the id.
    EXPECT_EQ(dict::parse(requestsTo("/registration/otp/verify").front().body),
        (Dict { { "panNumber", "abcde1234f" }, { "otp", "123456" }, { "id", "REG-2" } }));
    ASSERT_NE(dynamic_cast<RegistrationSuccessViewController*>(stack->topViewController()), nullptr);
    ASSERT_TRUE(driver.tap("proceedToLoginButton"));
    // Proceeding to login removes all the registration screens at once and ends on the root.
    EXPECT_EQ(stack->topViewController(), root.get());
}

TEST_F(ExistingInvestorScreensTest, aRefusedFolioCheckToastsAndAsksForNothingElse)
{
    fill();
    script("/registration/verify", test::envelope(false, "The folio number, bank account number and PAN do not match our records."));
    ASSERT_TRUE(driver.tap(screen->verifyButton));
    settle();
    EXPECT_TRUE(isToastShown("The folio number, bank account number and PAN do not match our records."));
    // Verifying and suggesting a user ID are chained, so a refusal has to break the chain before
    // the second request.
    EXPECT_TRUE(requestsTo("/registration/generateUserId").empty());
    EXPECT_EQ(stack->topViewController(), screen.get());
    // The button comes back on, so the investor can correct the entry and try again.
    EXPECT_TRUE(screen->verifyButton->isEnabled());
}

}
