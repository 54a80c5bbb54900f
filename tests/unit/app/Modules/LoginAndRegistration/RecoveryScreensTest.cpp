// The recovery flows driven as a person would, from the login screen's links over a scripted
// server: forgot user ID, the password reset end to end, unlock, forgot folio.
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/LoginAndRegistration/View/ForgetFolioViewController.h"
#include "app/Modules/LoginAndRegistration/View/ForgotPasswordViewController.h"
#include "app/Modules/LoginAndRegistration/View/ForgotUserIdViewController.h"
#include "app/Modules/LoginAndRegistration/View/LoginViewController.h"
#include "app/Modules/LoginAndRegistration/View/RecoveryOtpViewControllers.h"
#include "app/Modules/LoginAndRegistration/View/ResetPasswordViewController.h"
#include "app/Modules/LoginAndRegistration/View/UnlockUserIDViewController.h"
#include "platform/json/Dict.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/SignInScreenFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace plenwick;

namespace {

// Starts from the login screen, taps through a flow with the fixture's driver and scripts a server
// reply before the tap that asks for it. The checks then cover the request body, the screen on top
// and the toast or alert. Replies wrapped in slow stay pending until the clock is advanced, which
// lets a test look at a form while it waits.
class RecoveryScreensTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // Shown in the constructor body, when the clock member already exists, so the screen is
    // created on the manual clock.
    RecoveryScreensTest() { login = show<LoginViewController>(AppStoryboard::loginAndRegistration); }

    /// Opens a flow from the login screen's link; its first screen.
    template<class Screen>
    Screen* open(ui::Button* link)
    {
        // The cast gives null if the tap opened no flow or a screen of another type, which callers
        // check with ASSERT_NE.
        EXPECT_TRUE(driver.tap(link));
        settle();
        return dynamic_cast<Screen*>(top());
    }
    // Looked up afresh on each call, so it turns null once the flow has closed, and top then
    // follows with null. Within a flow, top moves along with the pushes.
    ui::NavigationController* flow() const { return dynamic_cast<ui::NavigationController*>(login->presentedViewController()); }
    ui::ViewController* top() const { return flow() ? flow()->topViewController() : nullptr; }

    // Reads the latest request to the path. If none was sent or the body does not parse, the
    // result is an empty Dict, so a comparison with expected fields fails instead of reading a
    // missing entry.
    Dict lastBody(std::string const& path) const
    {
        auto sent = requestsTo(path);
        return sent.empty() ? Dict() : dict::parse(sent.back().body).value_or(Dict());
    }
    // Holds the reply back for one second, the same step the tests pass to driver.advance.
    static net::FakeReply slow(net::FakeReply reply)
    {
        reply.delay = 1;
        return reply;
    }

    // Declared before login, so the screen is released while the manual clock is still in place.
    test::ManualClockScope clock;
    std::shared_ptr<LoginViewController> login;
};

TEST_F(RecoveryScreensTest, forgotUserIdConfirmsTheAddressInAStyledAlertAndOkClosesTheFlow)
{
    auto* screen = open<ForgotUserIdViewController>(login->forgotIDButton);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->submitButton->isEnabled());
    EXPECT_EQ(screen->submitButton->alpha(), 0.5);
    EXPECT_TRUE(screen->cancelButton->isEnabled());

    replaceText(screen->emailTextField, "asha@example.com");
    EXPECT_FALSE(screen->submitButton->isEnabled()) << "no PAN yet";
    // Lower case is accepted by the form and is not converted: the request below carries
    // abcde1234f.
    replaceText(screen->panTextField, "abcde1234f");
    ASSERT_TRUE(screen->submitButton->isEnabled());

    script("/forgot/userid", slow(test::envelope(true, "sent", Dict { { "email", "as***@example.com" } })));
    ASSERT_TRUE(driver.tap(screen->submitButton));
    // The reply is still a second away, so the next checks see the waiting state: both buttons
    // disabled and dimmed, the indicator visible.
    driver.settle();
    EXPECT_FALSE(screen->submitButton->isEnabled());
    EXPECT_EQ(screen->submitButton->alpha(), 0.5);
    EXPECT_FALSE(screen->cancelButton->isEnabled());
    EXPECT_EQ(screen->cancelButton->alpha(), 0.5);
    EXPECT_FALSE(screen->activityIndicator->isHidden());
    EXPECT_EQ(lastBody("/forgot/userid"), (Dict { { "emailID", "asha@example.com" }, { "panNumber", "abcde1234f" } }))
        << "sent as typed";

    driver.advance(1);
    settle();
    ASSERT_NE(driver.alert(), nullptr);
    auto const& styled = driver.alert()->attributedMessage();
    ASSERT_TRUE(styled.has_value());
    // One run for the gray sentence and one for the black address. The line break belongs to the
    // first run, so its length is that of the whole sentence string.
    ASSERT_EQ(styled->runs().size(), 2u);
    std::string const sentence = "Your User ID has been sent to your registered email ID\n";
    EXPECT_EQ(styled->string(), sentence + "as***@example.com");
    EXPECT_EQ(styled->runs()[0].length, sentence.size());
    EXPECT_EQ(styled->runs()[0].attributes.foregroundColor, ui::Color::white(115.0 / 255, 1));
    EXPECT_EQ(styled->runs()[1].attributes.foregroundColor, ui::Color::black());
    ASSERT_TRUE(driver.tapAlertAction("OK"));
    settle();
    EXPECT_EQ(login->presentedViewController(), nullptr);
}

TEST_F(RecoveryScreensTest, forgotUserIdWithoutAnAddressOrRefusedStaysUsable)
{
    auto* screen = open<ForgotUserIdViewController>(login->forgotIDButton);
    ASSERT_NE(screen, nullptr);
    replaceText(screen->emailTextField, "asha@example.com");
    replaceText(screen->panTextField, "ABCDE1234F");

    // The address arrives as a number, not a string, and is treated as absent. The alert still
    // appears, with the sentence and its line break but nothing after it.
    script("/forgot/userid", test::envelope(true, "sent", Dict { { "email", 42 } }));
    ASSERT_TRUE(driver.tap(screen->submitButton));
    settle();
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alertMessage(), "Your User ID has been sent to your registered email ID\n") << "the sentence alone";
    driver.tapAlertAction("OK");
    settle();

    // OK closed the first flow, so the link opens a new one and the old screen pointer must be
    // replaced. The fields are filled in again for the same reason.
    screen = open<ForgotUserIdViewController>(login->forgotIDButton);
    replaceText(screen->emailTextField, "asha@example.com");
    replaceText(screen->panTextField, "ABCDE1234F");
    script("/forgot/userid", test::envelope(false, "No investor matches these details."));
    ASSERT_TRUE(driver.tap(screen->submitButton));
    settle();
    // A refusal shows the server's message as a toast, not an alert, and leaves the form open with
    // its text, ready for another try.
    EXPECT_TRUE(isToastShown("No investor matches these details."));
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_EQ(screen->emailTextField->text(), "asha@example.com");
    EXPECT_TRUE(screen->submitButton->isEnabled());
}

TEST_F(RecoveryScreensTest, thePasswordResetRunsFromTheLinkToTheSuccessScreen)
{
    auto* screen = open<ForgotPasswordViewController>(login->forgotPasswordButton);
    ASSERT_NE(screen, nullptr);
    replaceText(screen->userIdTextField, "inv01");
    replaceText(screen->panTextField, "ABCDE1234F");
    // The two keys part ways later: secretKey S-1 goes with the OTP requests, urlKey U-9 with the
    // reset itself.
    script("/forgot/password", slow(test::envelope(true, "OTP sent", Dict { { "secretKey", "S-1" }, { "urlKey", "U-9" }, { "email", "a@b.in" } })));
    ASSERT_TRUE(driver.tap(screen->submitButton));
    driver.settle();
    EXPECT_EQ(lastBody("/forgot/password"), (Dict { { "userID", "inv01" }, { "panNumber", "ABCDE1234F" } }));
    // Typed while the reply is on its way: the keys belong to the user ID that was sent.
    screen->userIdTextField->setText("other");
    driver.advance(1);
    settle();

    auto* otp = dynamic_cast<ResetPasswordOtpViewController*>(top());
    ASSERT_NE(otp, nullptr);
    EXPECT_EQ(otp->secretKey, "S-1");
    EXPECT_EQ(otp->urlKey, "U-9");
    // Still inv01, although the field has read "other" since before the reply came.
    EXPECT_EQ(otp->userId, "inv01");

    script("/forgot/password/regenerate/otp", test::envelope(true, "OTP has been resent successfully."));
    ASSERT_TRUE(driver.tap(otp->resendButton));
    settle();
    // A resend is identified by the secret key alone; no user ID goes with it.
    EXPECT_EQ(lastBody("/forgot/password/regenerate/otp"), (Dict { { "secretKey", "S-1" } }));
    EXPECT_TRUE(isToastShown("OTP has been resent successfully."));

    replaceText(otp->enterOtpTextField, "123456");
    script("/forgot/password/request/verify", test::envelope(true, "verified"));
    ASSERT_TRUE(driver.tap(otp->submitButton));
    settle();
    // The user ID travels as userName here and in the reset, while the first request called it
    // userID.
    EXPECT_EQ(lastBody("/forgot/password/request/verify"),
        (Dict { { "otp", "123456" }, { "secretKey", "S-1" }, { "userName", "inv01" } }));

    auto* reset = dynamic_cast<ResetPasswordViewController*>(top());
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->secretKey, "U-9") << "the reset goes with the URL key";
    EXPECT_EQ(reset->userId, "inv01");

    replaceText(reset->passwordTextField, "Abcd@123");
    // Three confirmations against the 8 characters of Abcd@123: 7 characters keep the button
    // disabled without a warning, 8 with a different last one bring the mismatch warning, and the
    // equal text enables the button.
    replaceText(reset->confirmPasswordTextField, "Abcd@12");
    EXPECT_EQ(reset->confirmPasswordTextField->warningLabel->text(), "") << "silent while shorter";
    EXPECT_FALSE(reset->resetPasswordButton->isEnabled());
    replaceText(reset->confirmPasswordTextField, "Abcd@124");
    EXPECT_EQ(reset->confirmPasswordTextField->warningLabel->text(), "Password mismatch");
    replaceText(reset->confirmPasswordTextField, "Abcd@123");
    ASSERT_TRUE(reset->resetPasswordButton->isEnabled());

    script("/forgot/password/reset", test::envelope(true, "reset"));
    ASSERT_TRUE(driver.tap(reset->resetPasswordButton));
    settle();
    // Takes the whole list instead of lastBody, since the count and the method are checked as
    // well.
    auto sent = requestsTo("/forgot/password/reset");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    auto body = dict::parse(sent[0].body).value_or(Dict());
    // Checked field by field, because the password is encrypted and cannot be compared as plain
    // text. The size check rules out extra fields.
    ASSERT_EQ(body.size(), 3u);
    // What the screen holds as secretKey leaves as urlKey.
    EXPECT_EQ(body["urlKey"], "U-9");
    EXPECT_EQ(body["userName"], "inv01");
    auto cipher = dict::string(body, "newPassword").value_or("");
    EXPECT_EQ(cipher.size(), 172u);
    // Decrypting with the fixture's key shows that the cipher holds exactly the password typed.
    EXPECT_EQ(key.decrypt(cipher), "Abcd@123");

    ASSERT_NE(dynamic_cast<ResetPasswordSuccessViewController*>(top()), nullptr);
    // The success screen's button dismisses the whole flow, so nothing remains presented over the
    // login screen.
    ASSERT_TRUE(driver.tap("proceedToLoginButton"));
    settle();
    EXPECT_EQ(login->presentedViewController(), nullptr);
}

TEST_F(RecoveryScreensTest, forgotPasswordWithoutBothKeysPushesNothing)
{
    auto* screen = open<ForgotPasswordViewController>(login->forgotPasswordButton);
    ASSERT_NE(screen, nullptr);
    replaceText(screen->userIdTextField, "inv01");
    replaceText(screen->panTextField, "ABCDE1234F");
    // Three replies that succeed but lack a usable key: a URL key sent as a number, no URL key,
    // and neither key. They lead to the same toast.
    for (auto const& data : { Dict { { "secretKey", "S-1" }, { "urlKey", 9 } }, Dict { { "secretKey", "S-1" } }, Dict() }) {
        SCOPED_TRACE(data.dump());
        script("/forgot/password", test::envelope(true, "OTP sent", data));
        ASSERT_TRUE(driver.tap(screen->submitButton));
        settle();
        EXPECT_TRUE(isToastShown("Secret key is not found"));
        // The same screen object is still on top, so nothing was pushed and the next pass can
        // submit the form again.
        EXPECT_EQ(top(), screen);
        // Gives the toast time to go before the next pass. One still showing would satisfy that
        // pass's check, as the expected text is the same.
        driver.advance(5);
    }
}

TEST_F(RecoveryScreensTest, aNewPasswordThatCannotBeEncryptedIsNotSent)
{
    // Opened directly with its key and user ID set, so the test needs no OTP step before it.
    auto reset = instantiate<ResetPasswordViewController>(AppStoryboard::loginAndRegistration);
    reset->secretKey = "U-9";
    reset->userId = "inv01";
    showRoot(reset);
    settle();
    replaceText(reset->passwordTextField, "Abcd@123");
    replaceText(reset->confirmPasswordTextField, "Abcd@123");
    ::setenv("PLENWICK_SERVER_PUBLIC_KEY", "not a key", 1);
    // The public key was replaced after two valid, matching passwords were typed. The button is
    // therefore enabled, and it is the encryption that fails.
    ASSERT_TRUE(driver.tap(reset->resetPasswordButton));
    settle();
    EXPECT_TRUE(requestsTo("/forgot/password/reset").empty());
    EXPECT_TRUE(isToastShown("Some error occurred, Please try again."));
    // The failure ends the attempt, so the button can be tapped again.
    EXPECT_TRUE(reset->resetPasswordButton->isEnabled());
}

TEST_F(RecoveryScreensTest, theOtpTemplateJudgesTheCodeAndShowsOnlyTheLatestResend)
{
    // The folio screen stands in for the OTP screens here; its key is set before it is shown.
    auto otp = instantiate<ForgetFolioOtpViewController>(AppStoryboard::loginAndRegistration);
    otp->secretKey = "R7";
    showRoot(otp);
    settle();
    struct Case {
        char const* text;
        bool enabled;
        std::string warning;
    };
    // Five digits are merely incomplete, so the button stays disabled without a warning. Six
    // enable it, and a seventh brings the warning, whose text is compared exactly, including the
    // two spaces after OTP. The entry with a letter is judged like the five-digit one.
    for (auto const& c : { Case { "12345", false, "" }, Case { "123456", true, "" }, Case { "1234567", false, "OTP  must be of 6 digits" },
             Case { "12a456", false, "" } }) { // a letter is no key of the number pad
        SCOPED_TRACE(c.text);
        replaceText(otp->enterOtpTextField, c.text);
        EXPECT_EQ(otp->submitButton->isEnabled(), c.enabled);
        EXPECT_EQ(otp->enterOtpTextField->warningLabel->text(), c.warning);
    }

    // Two replies scripted for one path are used in order, so the first tap gets "first" and the
    // second tap "second".
    script("/folio/forgot/otp-request/resend", slow(test::envelope(true, "first")));
    script("/folio/forgot/otp-request/resend", slow(test::envelope(true, "second")));
    ASSERT_TRUE(driver.tap(otp->resendButton));
    driver.settle();
    EXPECT_TRUE(otp->resendButton->isEnabled()) << "a resend does not rest Resend";
    ASSERT_TRUE(driver.tap(otp->resendButton));
    // Time moves on only after the second tap, so the first reply is still pending when the newer
    // request replaces it. Both requests reach the server, but only the second message is shown.
    driver.advance(1);
    settle();
    EXPECT_EQ(requestsTo("/folio/forgot/otp-request/resend").size(), 2u);
    EXPECT_FALSE(isToastShown("first"));
    EXPECT_TRUE(isToastShown("second"));
}

TEST_F(RecoveryScreensTest, unlockByMobileSendsOnlyWhatTheScreenShowsAndClosesWithAToast)
{
    auto* screen = open<UnlockUserIDViewController>(login->unlockIdButton);
    ASSERT_NE(screen, nullptr);
    // The form opens with email chosen, so the mobile number field starts disabled.
    EXPECT_TRUE(screen->emailButton->isSelected());
    EXPECT_FALSE(screen->mobileNumTextField->isEnabled());
    EXPECT_LT(screen->mobileNumTextField->alpha(), 1.0) << "the disabled field looks disabled";
    EXPECT_EQ(screen->emailTextField->alpha(), 1.0);
    replaceText(screen->userIdTextField, "inv01");
    // An invalid address is left on purpose, so that there is both a text and a warning for the
    // switch to clear.
    replaceText(screen->emailTextField, "not-an-address");
    EXPECT_NE(screen->emailTextField->warningLabel->text(), "");

    ASSERT_TRUE(driver.tap(screen->mobileNumButton));
    settle();
    EXPECT_EQ(screen->emailTextField->text(), "");
    EXPECT_FALSE(screen->emailTextField->isEnabled());
    EXPECT_LT(screen->emailTextField->alpha(), 1.0);
    EXPECT_EQ(screen->mobileNumTextField->alpha(), 1.0);
    EXPECT_EQ(screen->emailTextField->warningLabel->text(), "") << "the cleared field's message goes with its text";
    // The address no longer counts and no mobile number is there yet, so the form is incomplete
    // again.
    EXPECT_FALSE(screen->submitButton->isEnabled());
    replaceText(screen->mobileNumTextField, "9876543210");
    ASSERT_TRUE(screen->submitButton->isEnabled());

    // The id comes as the number 42 and is refused like a missing key. The second attempt gets the
    // string "42" and goes on to the OTP screen.
    script("/unlock/userid/request", test::envelope(true, "OTP sent", Dict { { "id", 42 } }));
    ASSERT_TRUE(driver.tap(screen->submitButton));
    settle();
    // The channel not chosen is still named in the body, with an empty string.
    EXPECT_EQ(lastBody("/unlock/userid/request"),
        (Dict { { "userId", "inv01" }, { "email", "" }, { "mobileNumber", "9876543210" } }));
    EXPECT_TRUE(isToastShown("Secret key is not found")) << "an id sent as a number";
    EXPECT_EQ(top(), screen);
    // Lets time pass for the toast before the form is submitted a second time.
    driver.advance(5);

    script("/unlock/userid/request", test::envelope(true, "OTP sent", Dict { { "id", "42" } }));
    ASSERT_TRUE(driver.tap(screen->submitButton));
    settle();
    auto* otp = dynamic_cast<UnlockUserIdOtpViewController*>(top());
    ASSERT_NE(otp, nullptr);
    replaceText(otp->enterOtpTextField, "123456");
    script("/unlock/verify/otp", test::envelope(true, "done"));
    ASSERT_TRUE(driver.tap(otp->submitButton));
    settle();
    // The id from the unlock reply is returned under the same name, together with the code.
    EXPECT_EQ(lastBody("/unlock/verify/otp"), (Dict { { "otp", "123456" }, { "id", "42" } }));
    EXPECT_EQ(login->presentedViewController(), nullptr);
    // The flow is already gone at this point, so the message has to outlive the screens that led
    // to it.
    EXPECT_TRUE(isToastShown("User ID has been unlocked"));
}

// The reverse of the switch above: a number typed under the mobile choice must not go out once
// email is chosen.
TEST_F(RecoveryScreensTest, unlockByEmailClearsTheMobileNumberTypedBefore)
{
    auto* screen = open<UnlockUserIDViewController>(login->unlockIdButton);
    ASSERT_NE(screen, nullptr);
    replaceText(screen->userIdTextField, "inv01");
    ASSERT_TRUE(driver.tap(screen->mobileNumButton));
    replaceText(screen->mobileNumTextField, "9876543210");
    ASSERT_TRUE(driver.tap(screen->emailButton));
    replaceText(screen->emailTextField, "a@b.in");
    // A refusal is enough here, since the request body is what matters, and it also shows that the
    // server's message reaches the user.
    script("/unlock/userid/request", test::envelope(false, "Invalid details"));
    ASSERT_TRUE(driver.tap(screen->submitButton));
    settle();
    EXPECT_EQ(lastBody("/unlock/userid/request"), (Dict { { "userId", "inv01" }, { "email", "a@b.in" }, { "mobileNumber", "" } }));
    EXPECT_TRUE(isToastShown("Invalid details"));
}

TEST_F(RecoveryScreensTest, forgotFolioOpensFromTheLoginLinkAndEndsAfterTheOtp)
{
    auto* screen = open<ForgetFolioViewController>(login->forgotFolioButton);
    ASSERT_NE(screen, nullptr);
    replaceText(screen->emailTextField, "a@b.in");
    script("/folio/forgot/otp-request", test::envelope(false, "Not found"));
    ASSERT_TRUE(driver.tap(screen->submitButton));
    settle();
    EXPECT_EQ(lastBody("/folio/forgot/otp-request"), (Dict { { "emailAddressAtFolioLevel", "a@b.in" } }));
    EXPECT_TRUE(isToastShown("Not found"));
    // Time for the first toast to pass; the same screen then submits the unchanged address again.
    driver.advance(5);

    // This flow's key is called requestId. It is handed to the OTP screen and must come back
    // unchanged with the code.
    script("/folio/forgot/otp-request", test::envelope(true, "OTP sent", Dict { { "requestId", "R7" } }));
    ASSERT_TRUE(driver.tap(screen->submitButton));
    settle();
    auto* otp = dynamic_cast<ForgetFolioOtpViewController*>(top());
    ASSERT_NE(otp, nullptr);
    replaceText(otp->enterOtpTextField, "654321");
    script("/folio/forgot/otp/verify", test::envelope(true, "sent"));
    ASSERT_TRUE(driver.tap(otp->submitButton));
    settle();
    EXPECT_EQ(lastBody("/folio/forgot/otp/verify"), (Dict { { "otpNumber", "654321" }, { "requestId", "R7" } }));
    EXPECT_EQ(login->presentedViewController(), nullptr);
    // The verify reply does carry the message "sent", so this check would fail if the flow passed
    // it on. Unlocking, by contrast, ends with a toast.
    EXPECT_FALSE(isToastShown("sent")) << "closes without a message";
}

}
