// The OTP and PAN screens driven as a person would: rules, the resend countdown on the
// manual clock, requests in flight, and the hand-back to the opener.
#include "app/Modules/2FA/View/OTPViewController.h"
#include "app/Modules/2FA/View/PanViewController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/2FA/View/OTPSuccessProtocol.h"
#include "app/Modules/2FA/View/PANSuccessProtocol.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/support/SignInScreenFixture.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

/// Opens a second-factor screen and hears how it ends.
class Opener : public ui::ViewController, public OTPSuccessProtocol, public PANSuccessProtocol {
public:
    void otpVerificatiedSuccessfully() override { heard("otp"); }
    void panVerificatiedSuccessfully() override { heard("pan"); }

    std::vector<std::string> calls;
    // Describes the moment of the latest call, not the present one.
    bool stillPresentingWhenTold = false;

private:
    void heard(std::string what)
    {
        calls.push_back(std::move(what));
        // Has to be read inside the callback: by the time a test looks, the screen is gone whether
        // it closed before or after the call.
        stillPresentingWhenTold = presentedViewController() != nullptr;
    }
};

// The opener is the root screen, and each test presents the OTP or PAN screen over it. The
// inherited fixture supplies the scripted replies, the driver and the clock.
class SecondFactorScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    SecondFactorScreenTest() { showRoot(opener); }

    // The fields are set before presenting, so they are there when the view loads. The tests find
    // them again further on: the message in the header, userID as the form's username and
    // secretKey in the "secret-link" header.
    std::shared_ptr<OTPViewController> openOtp(std::string message = "OTP sent to your mobile")
    {
        auto screen = instantiate<OTPViewController>(AppStoryboard::twoFA);
        screen->userID = "demo.investor";
        screen->secretKey = "S1";
        screen->message = std::move(message);
        screen->delegate = opener;
        opener->present(screen, true);
        driver.settle();
        return screen;
    }

    std::shared_ptr<PanViewController> openPan()
    {
        auto screen = instantiate<PanViewController>(AppStoryboard::twoFA);
        screen->userID = "demo.investor";
        screen->secretKey = "P1";
        screen->message = "Verify your PAN";
        screen->delegate = opener;
        opener->present(screen, true);
        driver.settle();
        return screen;
    }

    // A held control is both disabled and dimmed to 0.5, so being usable again means that both
    // have been undone.
    static bool isEnabled(ui::Button* button) { return button->isEnabled() && button->alpha() == 1.0; }

    std::shared_ptr<Opener> opener = std::make_shared<Opener>();
};

TEST_F(SecondFactorScreenTest, theResendIsOfferedAfterAThirtySecondCountdown)
{
    auto otp = openOtp();
    // The countdown starts as the screen opens, and settling does not use up any of it. Time
    // passes only when the test advances the clock.
    EXPECT_EQ(otp->otpTimerLabel->text(), "Enable Resend OTP in 30s");
    EXPECT_FALSE(driver.isShown(otp->resendButton));
    EXPECT_TRUE(otp->optTextField->isFirstResponder());

    driver.advance(1);
    EXPECT_EQ(otp->otpTimerLabel->text(), "Enable Resend OTP in 29s");
    // 1 + 28 seconds have passed, leaving one. The label still stands in for the button until the
    // thirtieth second.
    driver.advance(28);
    EXPECT_EQ(otp->otpTimerLabel->text(), "Enable Resend OTP in 1s");
    EXPECT_FALSE(driver.isShown(otp->resendButton));
    driver.advance(1);
    EXPECT_TRUE(driver.isShown(otp->resendButton));
    EXPECT_FALSE(driver.isShown(otp->otpTimerLabel));
    EXPECT_EQ(otp->timer, nullptr);

    // Even a refused resend starts the next countdown.
    script("/login/otp/resend", test::envelope(false, "Your sign-in has expired."));
    // The refusal is shown to the user, and the button gives way to a full new countdown all the
    // same.
    ASSERT_TRUE(driver.tap(otp->resendButton));
    settle();
    EXPECT_EQ(lastRequest().url, test::dataUrl(EndPointUrl::resendLoginOtp));
    EXPECT_TRUE(driver.isTextShown("Your sign-in has expired."));
    EXPECT_EQ(otp->otpTimerLabel->text(), "Enable Resend OTP in 30s");
    EXPECT_FALSE(driver.isShown(otp->resendButton));
    driver.advance(30);
    EXPECT_TRUE(driver.isShown(otp->resendButton));
}

TEST_F(SecondFactorScreenTest, submitNeedsExactlySixDigits)
{
    auto otp = openOtp();
    struct Case {
        char const* why;
        std::string typed;
        bool enabled;
        std::string warning;
    };
    // Too few digits only keep the button disabled, since the user may still be typing. A warning
    // appears once there are too many.
    Case const cases[] = {
        { "five digits, still typing", "12345", false, "" },
        { "six digits", "123456", true, "" },
        { "seven digits", "1234567", false, "OTP  must be of 6 digits" },
        { "a letter is no key of the number pad", "12a", false, "" },
        { "nor a blank", "12 4", false, "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases share one screen, so the text of the case before has to go first.
        driver.clear(otp->optTextField);
        driver.type(otp->optTextField, c.typed);
        EXPECT_EQ(otp->submitButton->isEnabled(), c.enabled);
        EXPECT_EQ(otp->submitButton->alpha(), c.enabled ? 1.0 : 0.5);
        EXPECT_EQ(otp->submitButton->bgColor, c.enabled ? AppColors::blue : ui::Color::gray());
        EXPECT_EQ(otp->optTextField->warningLabel->text(), c.warning);
    }
}

TEST_F(SecondFactorScreenTest, aVerificationInFlightHoldsTheControlsAndARefusalIsToasted)
{
    auto otp = openOtp();
    auto refusal = net::FakeReply::json(R"({"status":false,"message":"Invalid OTP."})");
    // Holds the reply back for a second of manual time, so the checks after the tap see the screen
    // while the request is in flight.
    refusal.delay = 1;
    script("/oauth/token", refusal);
    driver.type(otp->optTextField, "000000");
    ASSERT_TRUE(driver.tap(otp->submitButton));

    EXPECT_FALSE(otp->submitButton->isEnabled());
    EXPECT_FALSE(otp->resendButton->isEnabled());
    EXPECT_FALSE(otp->backButton->isEnabled());
    EXPECT_EQ(otp->backButton->alpha(), 0.5);
    EXPECT_TRUE(otp->submitActivityIndicator->isAnimating());
    EXPECT_FALSE(otp->optTextField->isFirstResponder()) << "the keyboard closes";
    auto sent = lastRequest();
    EXPECT_EQ(sent.headers.value("secret-link"), "S1");
    EXPECT_EQ(test::formFields(sent.body)["username"], "demo.investor");

    driver.advance(1);
    settle();
    EXPECT_TRUE(driver.isTextShown("Invalid OTP."));
    // The typed code stays after a refusal, so it can be corrected instead of entered again.
    EXPECT_EQ(otp->optTextField->text(), "000000");
    EXPECT_TRUE(isEnabled(otp->submitButton));
    EXPECT_TRUE(isEnabled(otp->backButton));
    EXPECT_FALSE(otp->submitActivityIndicator->isAnimating());
    // A refusal neither closes the screen nor reaches the opener.
    EXPECT_EQ(opener->presentedViewController(), otp.get());
    EXPECT_TRUE(opener->calls.empty());
}

TEST_F(SecondFactorScreenTest, aMaintenance503ShowsItsAlertOverTheOtpScreen)
{
    auto otp = openOtp();
    script("/oauth/token", net::FakeReply::json(R"({"status":false,"message":"Down"})", 503));
    driver.type(otp->optTextField, "123456");
    ASSERT_TRUE(driver.tap(otp->submitButton));
    // The alert follows the reply and is not there right after the tap, so the test waits for it.
    // It must stop if none comes, because the alert is dereferenced next.
    ASSERT_TRUE(shell.runUntil([&] { return driver.alert() != nullptr; })) << "the alert is not refused";

    EXPECT_EQ(driver.alert()->title(), "Temporarily Down for Maintenance");
    EXPECT_EQ(driver.alert()->presentingViewController(), otp.get()) << "over the screen the investor is on";
    EXPECT_EQ(opener->presentedViewController(), otp.get());
    // Kept to compare by identity: after the second report the same alert must be up, with nothing
    // presented on top of it.
    auto* first = driver.alert();
    shell.delegate->serverUnavailableAlert(); // another request failing the same way
    driver.settle();
    EXPECT_EQ(driver.alert(), first) << "one alert, not one per failed request";
    EXPECT_EQ(first->presentedViewController(), nullptr);
}

TEST_F(SecondFactorScreenTest, anAcceptedOtpEndsTheScreenThenTellsTheOpener)
{
    auto otp = openOtp();
    script("/oauth/token", test::tokenReply("A1"));
    driver.type(otp->optTextField, "123456");
    ASSERT_TRUE(driver.tap(otp->submitButton));
    settle();

    EXPECT_EQ(opener->calls, (std::vector<std::string> { "otp" }));
    // The screen is gone before the opener hears of it, which leaves the opener free to present
    // the next one.
    EXPECT_FALSE(opener->stillPresentingWhenTold);
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), "A1");
    EXPECT_EQ(otp->timer, nullptr) << "the countdown stops with the screen";
}

TEST_F(SecondFactorScreenTest, theHeaderShowsTheOpenersMessageAndBackSaysNothing)
{
    auto otp = openOtp("OTP sent to your mobile");
    // The text is optional and is dereferenced on the next line, so the test stops here if it was
    // never set.
    ASSERT_TRUE(otp->headerLabel->attributedText());
    auto const& header = *otp->headerLabel->attributedText();
    EXPECT_EQ(header.string(), "OTP sent to your mobile");
    EXPECT_EQ(header.attributesAt(0).foregroundColor, AppColors::blue);
    EXPECT_EQ(header.attributesAt(0).font, AppFonts::regular(16));

    // Going back closes the screen without calling the opener, so silence is how a cancelled check
    // looks from there.
    ASSERT_TRUE(driver.tap(otp->backButton));
    EXPECT_EQ(opener->presentedViewController(), nullptr);
    EXPECT_TRUE(opener->calls.empty());

    auto fromPinCheck = openOtp("");
    // An empty message still gives the header a text, only one without characters.
    EXPECT_EQ(fromPinCheck->headerLabel->attributedText()->string(), "");
}

TEST_F(SecondFactorScreenTest, thePanRuleGatesVerify)
{
    auto pan = openPan();
    EXPECT_TRUE(pan->investerPanTxtField->isFirstResponder());
    struct Case {
        char const* why;
        std::string typed;
        bool enabled;
        std::string warning;
    };
    // The accepted shape is five letters, four digits and a letter, in either case. Nine
    // characters bring no warning because the tenth may follow. The blank is reported by its own
    // message, although that text is also ten characters of another shape.
    Case const cases[] = {
        { "nine characters of the right shape", "ABCDE1234", false, "" },
        { "ten of the right shape", "ABCDE1234F", true, "" },
        { "lower case in the right places", "abcde1234f", true, "" },
        { "ten of another shape", "ABCDE12345", false, "Invalid PAN" },
        { "eleven", "ABCDE1234FG", false, "Invalid PAN" },
        { "a blank", "ABC E1234F", false, "Spaces are not allowed" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        driver.clear(pan->investerPanTxtField);
        driver.type(pan->investerPanTxtField, c.typed);
        EXPECT_EQ(pan->verifyBtnOutlet->isEnabled(), c.enabled);
        EXPECT_EQ(pan->verifyBtnOutlet->alpha(), c.enabled ? 1.0 : 0.5);
        EXPECT_EQ(pan->investerPanTxtField->warningLabel->text(), c.warning);
    }
}

TEST_F(SecondFactorScreenTest, aPanIsVerifiedWithTheOtpSignInsLink)
{
    auto pan = openPan();
    auto refusal = net::FakeReply::json(R"({"status":false,"message":"Invalid PAN."})");
    refusal.delay = 1;
    // Two replies are queued for the same path and used in order: the first attempt is refused
    // after a second, the next one is accepted.
    script("/oauth/token", refusal);
    script("/oauth/token", test::tokenReply("A2"));
    // Has the right shape, so it passes the screen's own rule and the refusal can only come from
    // the server.
    driver.type(pan->investerPanTxtField, "ABCDE1234G");
    ASSERT_TRUE(driver.tap(pan->verifyBtnOutlet));
    EXPECT_FALSE(pan->verifyBtnOutlet->isEnabled());
    EXPECT_FALSE(pan->cancelButton->isEnabled());
    EXPECT_EQ(pan->cancelButton->alpha(), 0.5);
    EXPECT_TRUE(pan->activityIndicatorViewOutlet->isAnimating());
    driver.advance(1);
    settle();
    EXPECT_TRUE(driver.isTextShown("Invalid PAN."));
    EXPECT_EQ(pan->investerPanTxtField->text(), "ABCDE1234G");

    // The refused PAN is still in the field, and typing would add to it.
    driver.clear(pan->investerPanTxtField);
    driver.type(pan->investerPanTxtField, "ABCDE1234F");
    ASSERT_TRUE(driver.tap(pan->verifyBtnOutlet));
    settle();
    auto sent = lastRequest();
    // The PAN goes to the same path as the OTP. The "login-type" header tells them apart, and the
    // PAN itself travels as the form's password.
    EXPECT_EQ(sent.headers.value("login-type"), "PAN");
    EXPECT_EQ(sent.headers.value("secret-link"), "P1");
    EXPECT_EQ(test::formFields(sent.body)["password"], "ABCDE1234F");
    // A single entry after two attempts: the refused one told the opener nothing.
    EXPECT_EQ(opener->calls, (std::vector<std::string> { "pan" }));
    EXPECT_FALSE(opener->stillPresentingWhenTold);
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), "A2");
}

TEST_F(SecondFactorScreenTest, aConnectionThatFailsIsToldLikeAnyOtherFailure)
{
    std::string const generic = "Some error occurred, Please try again.";
    auto otp = openOtp();
    script("/oauth/token", net::FakeReply::failure(net::Error::Kind::CannotConnect));
    driver.type(otp->optTextField, "123456");
    ASSERT_TRUE(driver.tap(otp->submitButton));
    // The failure goes past the retry hook on its own thread first.
    EXPECT_TRUE(shell.runUntil([&] { driver.settle(); return driver.isTextShown(generic); })) << "the OTP";
    EXPECT_TRUE(isEnabled(otp->submitButton));
    // One second more than the countdown, so the resend button is on offer when it is tapped
    // below.
    driver.advance(31);
    script("/login/otp/resend", net::FakeReply::failure(net::Error::Kind::CannotConnect));
    ASSERT_TRUE(driver.tap(otp->resendButton));
    // The failure goes past the retry hook on its own thread first.
    EXPECT_TRUE(shell.runUntil([&] { driver.settle(); return driver.isTextShown(generic); })) << "the resend";
    // Closed from the opener's side, which has to be free again before it can present the PAN
    // screen.
    opener->dismiss(false);
    // The PAN part waits for the same words again, so time passes first for the resend's message
    // to go away.
    driver.advance(5);

    auto pan = openPan();
    script("/oauth/token", net::FakeReply::failure(net::Error::Kind::CannotConnect));
    driver.type(pan->investerPanTxtField, "ABCDE1234F");
    ASSERT_TRUE(driver.tap(pan->verifyBtnOutlet));
    // The failure goes past the retry hook on its own thread first.
    EXPECT_TRUE(shell.runUntil([&] { driver.settle(); return driver.isTextShown(generic); })) << "the PAN";
    EXPECT_TRUE(pan->cancelButton->isEnabled());
    // Covers all three failures above, since the same opener served both screens.
    EXPECT_TRUE(opener->calls.empty());
}

}
