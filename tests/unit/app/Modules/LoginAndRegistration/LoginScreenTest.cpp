// The login screen driven as a person would: enabling rules, the two modes, and the road to
// the second factor and the set-PIN screen.
#include "app/Modules/LoginAndRegistration/View/LoginViewController.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/2FA/View/OTPViewController.h"
#include "app/Modules/2FA/View/PanViewController.h"
#include "app/Modules/LoginAndRegistration/View/ForgotUserIdViewController.h"
#include "app/Modules/LoginAndRegistration/View/RegistrationViewController.h"
#include "app/Modules/UserPin/View/GenerateNewPinViewController.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Opens the login screen afresh for each test and works it through taps and keys, with replies
// scripted per path. The screen has two modes, password and OTP, and much of what is checked
// follows from the mode: which button shows, whether the second field is locked, which headers a
// sign-in carries. A password sign-in leads to the OTP screen and an OTP sign-in to the PAN
// screen, each given the reply's secret link. Replies for one path are used in the order they were
// scripted. Failures from the network pass through another thread, so those tests poll instead of
// settling once.
class LoginScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    LoginScreenTest() { screen = show<LoginViewController>(AppStoryboard::loginAndRegistration); }

    // Replaces the content rather than adding to it, so a loop can use the same field for case
    // after case; with empty text it only clears. The tap comes first to move the focus there, as
    // a person would.
    void typeInto(CustomTextField* field, std::string const& text)
    {
        driver.tap(field);
        driver.clear(field);
        driver.type(field, text);
    }

    /// Login, Send OTP, the mode button and the five links: enabled, and at full alpha.
    bool isIdle() const
    {
        // Reads the six buttons that rest during a request. Login is not among them, since an
        // empty form disables it on an idle screen as well. The cast gives the list one element
        // type, which a loop over a braced list needs.
        for (ui::Button* button : { screen->registerButton.get(), screen->createUserIdButton.get(), screen->forgotIDButton.get(),
                 static_cast<ui::Button*>(screen->loginOptionButton), screen->unlockIdButton.get(), screen->forgotFolioButton.get() }) {
            if (!button->isEnabled() || button->alpha() != 1.0)
                return false;
        }
        return true;
    }

    std::shared_ptr<LoginViewController> screen;
};

TEST_F(LoginScreenTest, startsInPasswordModeWithLoginDisabled)
{
    EXPECT_TRUE(screen->sendOtpButton->isHidden());
    EXPECT_EQ(screen->passwordTextField->placeholder(), "Password");
    EXPECT_TRUE(screen->passwordTextField->isSecureTextEntry);
    EXPECT_EQ(screen->loginOptionButton->title(ui::ControlState::Normal), "Login With OTP");
    EXPECT_EQ(screen->forgotPasswordButton->alpha(), 1.0);
    EXPECT_FALSE(screen->loginButton->isEnabled());
    EXPECT_EQ(screen->loginButton->alpha(), 0.5);
    // Idle and ready to sign in are two things: nothing is under way, though Login is still
    // disabled.
    EXPECT_TRUE(isIdle());
}

TEST_F(LoginScreenTest, loginNeedsBothFieldsFreeOfALeadingBlank)
{
    struct Case {
        char const* why;
        std::string userId;
        std::string password;
        bool loginEnabled;
        std::string userIdWarning;
    };
    // The rule looks at the first character alone. " demo" disables Login although both fields are
    // filled, and brings up the warning; "demo investor" passes. An empty field disables Login
    // without a warning.
    Case const cases[] = {
        { "both typed", "demo.investor", "secret", true, "" },
        { "no password", "demo.investor", "", false, "" },
        { "no user ID", "", "secret", false, "" },
        { "user ID starting with a blank", " demo", "secret", false, "Spaces are not allowed" },
        { "a blank inside is fine here", "demo investor", "secret", true, "" },
    };
    // Both fields are typed anew in each round, so going from a warned user ID to a good one also
    // shows that the warning is taken away again.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        typeInto(screen->userNameTextField, c.userId);
        typeInto(screen->passwordTextField, c.password);
        EXPECT_EQ(screen->loginButton->isEnabled(), c.loginEnabled);
        EXPECT_EQ(screen->loginButton->alpha(), c.loginEnabled ? 1.0 : 0.5);
        EXPECT_EQ(screen->loginButton->bgColor, c.loginEnabled ? AppColors::blue : ui::Color::lightGray());
        EXPECT_EQ(screen->userNameTextField->warningLabel->text(), c.userIdWarning);
    }
}

TEST_F(LoginScreenTest, fieldWarningsSitClearOfTheControlsBelowThem)
{
    // Brings a view's origin into window coordinates. The warnings lie inside their text fields
    // and the buttons elsewhere, so their own frames could not be compared.
    auto onScreen = [](ui::View const& view) { return ui::Rect { view.convert({ 0, 0 }, nullptr), view.frame().size }; };
    for (auto size : { ui::Size { 375, 812 }, ui::Size { 320, 568 } }) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        // Phone size and window frame are set before the screen is made, so that it is laid out
        // for this size from the start.
        test::PhoneScreen phone(size);
        window->setFrame({ 0, 0, size.width, size.height });
        screen = show<LoginViewController>(AppStoryboard::loginAndRegistration);
        typeInto(screen->userNameTextField, " demo");
        typeInto(screen->passwordTextField, " secret");
        driver.settle();
        auto const& userWarning = *screen->userNameTextField->warningLabel;
        auto const& passwordWarning = *screen->passwordTextField->warningLabel;
        // Makes sure that both warnings are really showing. Without text they might take up no
        // room, and the overlap checks below would pass for nothing.
        ASSERT_EQ(passwordWarning.text(), "Spaces are not allowed");
        ASSERT_EQ(userWarning.text(), "Spaces are not allowed");
        EXPECT_FALSE(onScreen(passwordWarning).intersects(onScreen(*screen->forgotPasswordButton)));
        // Send OTP is hidden in password mode, but its place is checked all the same, as the OTP
        // mode shows it there.
        EXPECT_FALSE(onScreen(passwordWarning).intersects(onScreen(*screen->sendOtpButton)));
        EXPECT_FALSE(onScreen(passwordWarning).intersects(onScreen(*screen->loginButton)));
        EXPECT_FALSE(onScreen(userWarning).intersects(onScreen(*screen->passwordTextField)));
        // The button is not moved by the test, so equal top edges show that it follows the field
        // in the layout at both sizes.
        EXPECT_EQ(onScreen(*driver.find("passwordVisibilityButton")).minY(), onScreen(*screen->passwordTextField).minY())
            << "Show goes where the password field goes";
    }
}

// A new investor must see the way to register: every link lies on the screen as it opens,
// with no scroll, on the small phone as on the tall one, and no two overlap.
TEST_F(LoginScreenTest, everyLinkIsInSightWithoutAScroll)
{
    for (auto size : test::phoneSizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        test::PhoneScreen phone(size);
        window->setFrame({ 0, 0, size.width, size.height });
        screen = show<LoginViewController>(AppStoryboard::loginAndRegistration);
        driver.settle();
        std::vector<ui::Button*> const controls { screen->loginButton, screen->loginOptionButton, screen->forgotPasswordButton,
            screen->forgotIDButton, screen->unlockIdButton, screen->forgotFolioButton, screen->createUserIdButton,
            screen->registerButton };
        // Each control is checked against the screen's edges and then against those after it in
        // the list, so a pair is compared once: 8 controls make 28 pairs for each phone.
        for (size_t i = 0; i < controls.size(); ++i) {
            auto box = test::frameInWindow(*controls[i]);
            EXPECT_GE(box.minX(), 0) << controls[i]->name;
            EXPECT_LE(box.maxX(), size.width) << controls[i]->name;
            EXPECT_LE(box.maxY(), size.height) << controls[i]->name;
            if (controls[i]->isEnabled()) { // Login waits for both fields
                EXPECT_TRUE(driver.isReachable(controls[i])) << controls[i]->name;
            }
            for (size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(box.intersects(test::frameInWindow(*controls[j]))) << controls[i]->name << " / " << controls[j]->name;
        }
    }
}

TEST_F(LoginScreenTest, whileSigningInTheOtherControlsRestAndTheSpinnerTurns)
{
    auto slow = test::envelope(false, "Invalid user ID or password.");
    // The delay holds the request open, giving the test a time in which the screen is busy.
    // Without it, the reply could be handled before the checks.
    slow.delay = 2;
    script("/investor/first/login", slow);
    typeInto(screen->userNameTextField, "demo.investor");
    typeInto(screen->passwordTextField, "wrong");
    ASSERT_TRUE(driver.tap(screen->loginButton));

    // Login is disabled while its own request runs, so a second tap cannot send the same sign-in
    // twice.
    EXPECT_FALSE(screen->loginButton->isEnabled());
    EXPECT_FALSE(isIdle());
    EXPECT_EQ(screen->registerButton->alpha(), 0.5);
    EXPECT_EQ(screen->forgotPasswordButton->alpha(), 1.0) << "forgot-password is the mode's, not the request's";
    EXPECT_TRUE(screen->activityIndicator->isAnimating());
    EXPECT_FALSE(screen->activityIndicator->isHidden());

    // Moves the clock by the same 2 seconds as the delay, which lets the reply arrive; settling
    // then lets the screen take it in.
    driver.advance(2);
    settle();
    EXPECT_TRUE(isIdle());
    // Enabled again with nothing retyped, which can only be so if both fields still hold their
    // text.
    EXPECT_TRUE(screen->loginButton->isEnabled()) << "the form keeps its content";
    EXPECT_FALSE(screen->activityIndicator->isAnimating());
    EXPECT_TRUE(driver.isTextShown("Invalid user ID or password."));
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(LoginScreenTest, theModeButtonSwitchesBetweenPasswordAndOtp)
{
    typeInto(screen->userNameTextField, "demo.investor");
    // Typed so that the switch has something to clear: a password must not be left standing in the
    // field that now takes an OTP.
    typeInto(screen->passwordTextField, "secret");
    ASSERT_TRUE(driver.tap(screen->loginOptionButton));

    EXPECT_FALSE(screen->forgotPasswordButton->isEnabled());
    EXPECT_EQ(screen->forgotPasswordButton->alpha(), 0.0);
    EXPECT_FALSE(screen->sendOtpButton->isHidden());
    EXPECT_TRUE(screen->sendOtpButton->isEnabled());
    EXPECT_EQ(screen->sendOtpButton->title(ui::ControlState::Normal), "Send OTP");
    EXPECT_EQ(screen->passwordTextField->keyboardType, ui::KeyboardType::NumberPad);
    EXPECT_EQ(screen->passwordTextField->text(), "");
    EXPECT_EQ(screen->passwordTextField->placeholder(), "OTP");
    EXPECT_FALSE(screen->passwordTextField->isUserInteractionEnabled()) << "no OTP has been sent yet";
    EXPECT_EQ(screen->loginOptionButton->title(ui::ControlState::Normal), "Login With Password");
    // Follows from the emptied field: the rule that both fields must be filled holds in this mode
    // too.
    EXPECT_FALSE(screen->loginButton->isEnabled());

    // The second tap must undo the whole switch, including the lock on the field, or the password
    // could not be typed.
    ASSERT_TRUE(driver.tap(screen->loginOptionButton));
    EXPECT_TRUE(screen->forgotPasswordButton->isEnabled());
    EXPECT_EQ(screen->forgotPasswordButton->alpha(), 1.0);
    EXPECT_TRUE(screen->sendOtpButton->isHidden());
    EXPECT_EQ(screen->passwordTextField->keyboardType, ui::KeyboardType::Default);
    EXPECT_EQ(screen->passwordTextField->placeholder(), "Password");
    EXPECT_TRUE(screen->passwordTextField->isUserInteractionEnabled());
    EXPECT_EQ(screen->loginOptionButton->title(ui::ControlState::Normal), "Login With OTP");
}

// The OTP is typed on the number pad: a letter or blank is no key of it, and a pasted OTP with
// one is refused whole, over an OTP typed before as well.
TEST_F(LoginScreenTest, theOtpFieldHoldsDigitsOnly)
{
    // The field is locked until an OTP has been sent, so one has to be requested before its typing
    // rules can be tried.
    script("/login/otp/generate", test::envelope(true, "Success", Dict { { "secretLink", "L1" }, { "message", "OTP sent" } }));
    typeInto(screen->userNameTextField, "demo.investor");
    ASSERT_TRUE(driver.tap(screen->loginOptionButton));
    ASSERT_TRUE(driver.tap(screen->sendOtpButton));
    settle();
    struct Case {
        char const* why;
        bool pasted;
        std::string text;
        std::string shown;
    };
    // Typing and pasting are judged differently. Typed keys come one by one, so "12ab34" loses a
    // and b and leaves "1234". A paste comes as one change and is taken or refused as a whole, so
    // "12345a" leaves the field empty, and so do blanks around six good digits.
    Case const cases[] = {
        { "typed letters are no keys", false, "12ab34", "1234" },
        { "a typed blank is no key", false, "123 456", "123456" },
        { "a pasted OTP with a letter is refused whole", true, "12345a", "" },
        { "a pasted OTP with blanks around it is refused whole", true, " 123456 ", "" },
        { "a pasted OTP of digits", true, "654321", "654321" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // Empties the field and leaves the focus in it, so that each case starts from nothing.
        typeInto(screen->passwordTextField, "");
        if (c.pasted)
            driver.paste(screen->passwordTextField, c.text);
        else
            driver.type(screen->passwordTextField, c.text);
        EXPECT_EQ(screen->passwordTextField->text(), c.shown);
    }
    EXPECT_TRUE(screen->loginButton->isEnabled());
    // Builds on the last case, which left "654321" in the field. The paste would replace that
    // whole text; being refused, it must not delete it first.
    EXPECT_FALSE(driver.paste(screen->passwordTextField, "1234x6", /*overWholeText=*/true));
    EXPECT_EQ(screen->passwordTextField->text(), "654321");
}

TEST_F(LoginScreenTest, aPasswordSignInOpensTheOtpScreenWithTheReplysLinkAndMessage)
{
    // The reply names the user "x", which nobody typed. The OTP screen must be given the typed ID,
    // and the difference shows which of the two was used.
    script("/investor/first/login",
        test::envelope(true, "Success", Dict { { "secretLink", "S1" }, { "message", "OTP sent to your mobile" }, { "userName", "x" } }));
    typeInto(screen->userNameTextField, "demo.investor");
    typeInto(screen->passwordTextField, "Demo@1234");
    ASSERT_TRUE(driver.tap(screen->loginButton));
    settle();

    EXPECT_FALSE(lastRequest().headers.contains("secret-link"));
    auto* otp = dynamic_cast<OTPViewController*>(screen->presentedViewController());
    ASSERT_NE(otp, nullptr);
    EXPECT_EQ(otp->userID, "demo.investor") << "as typed";
    EXPECT_EQ(otp->secretKey, "S1");
    EXPECT_EQ(otp->message, "OTP sent to your mobile");
    // The delegate is held weakly, so it is locked to be read. The cast turns the screen into the
    // same interface type before the addresses are compared, as a base's address may differ from
    // that of the whole object.
    EXPECT_EQ(otp->delegate.lock().get(), static_cast<OTPSuccessProtocol*>(screen.get()));
}

// After a refusal the person taps Password and types the right one: as on a phone, the secure
// field edited again starts afresh at the first key, so the second attempt sends that password
// alone and signs in.
TEST_F(LoginScreenTest, aPasswordRetypedAfterARefusalSignsIn)
{
    // Two replies for one path: the first sign-in gets the refusal, the second the success.
    script("/investor/first/login", test::envelope(false, "Invalid user ID or password."));
    script("/investor/first/login",
        test::envelope(true, "Success", Dict { { "secretLink", "S1" }, { "message", "OTP sent to your mobile" }, { "userName", "x" } }));
    typeInto(screen->userNameTextField, "demo.investor");
    // Tap and type are used here in place of typeInto(), because its clear step would empty the
    // field and hide the very behaviour under test.
    ASSERT_TRUE(driver.tap(screen->passwordTextField));
    ASSERT_TRUE(driver.type(screen->passwordTextField, "Wrong@12"));
    ASSERT_TRUE(driver.tap(screen->loginButton));
    settle();
    EXPECT_TRUE(driver.isTextShown("Invalid user ID or password."));
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    ASSERT_TRUE(driver.tap(screen->passwordTextField));
    ASSERT_TRUE(driver.type(screen->passwordTextField, "Demo@1234"));
    // Had the old text been kept, this would read "Wrong@12Demo@1234", and the second attempt
    // would be refused as well.
    EXPECT_EQ(screen->passwordTextField->text(), "Demo@1234");
    ASSERT_TRUE(driver.tap(screen->loginButton));
    settle();
    auto sent = requestsTo("/investor/first/login");
    ASSERT_EQ(sent.size(), 2u);
    // The passwords travel encrypted, so both requests are opened with the fixture's key to see
    // what each attempt really sent.
    EXPECT_EQ(key.decrypt(test::formFields(sent[0].body)["password"]), "Wrong@12");
    EXPECT_EQ(key.decrypt(test::formFields(sent[1].body)["password"]), "Demo@1234");
    EXPECT_NE(dynamic_cast<OTPViewController*>(screen->presentedViewController()), nullptr);
}

// Correcting the user ID while the OTP is on its way, the investor keeps every key typed there.
TEST_F(LoginScreenTest, aLateOtpLeavesTheUserIdBeingCorrected)
{
    auto slow = test::envelope(true, "Success", Dict { { "secretLink", "L1" }, { "message", "OTP sent" } });
    // Leaves one second between the request and the OTP's arrival, in which the user ID can be
    // edited.
    slow.delay = 1;
    script("/login/otp/generate", slow);
    typeInto(screen->userNameTextField, "demo.investor");
    ASSERT_TRUE(driver.tap(screen->loginOptionButton));
    ASSERT_TRUE(driver.tap(screen->sendOtpButton));
    ASSERT_TRUE(driver.tap(screen->userNameTextField));
    // One key before the reply and one after it: "demo.investor", then "s", then "2". If the
    // arriving OTP moved the focus to its own field or reset the text, the "2" would not end up
    // here.
    ASSERT_TRUE(driver.type(screen->userNameTextField, "s"));
    driver.advance(1);
    driver.type(screen->userNameTextField, "2");
    EXPECT_TRUE(driver.isTextShown("OTP sent")) << "the OTP came";
    EXPECT_EQ(screen->userNameTextField->text(), "demo.investors2");
    EXPECT_TRUE(screen->userNameTextField->isFirstResponder());
}

TEST_F(LoginScreenTest, anOtpSignInSendsTheNewestOtpsLinkAndOpensThePanScreen)
{
    // Three different links, L1 and L2 for the two OTPs and P1 for the sign-in, so that each check
    // can tell exactly which reply a value came from.
    script("/login/otp/generate", test::envelope(true, "Success", Dict { { "secretLink", "L1" }, { "message", "OTP sent" } }));
    script("/login/otp/generate", test::envelope(true, "Success", Dict { { "secretLink", "L2" }, { "message", "OTP sent again" } }));
    script("/investor/first/login", test::envelope(true, "Success", Dict { { "secretLink", "P1" }, { "message", "Verify your PAN" } }));

    typeInto(screen->userNameTextField, "demo.investor");
    ASSERT_TRUE(driver.tap(screen->loginOptionButton));
    ASSERT_TRUE(driver.tap(screen->sendOtpButton));
    settle();
    EXPECT_EQ(screen->sendOtpButton->title(ui::ControlState::Normal), "Resend OTP");
    EXPECT_TRUE(driver.isTextShown("OTP sent"));
    EXPECT_TRUE(screen->passwordTextField->isUserInteractionEnabled());
    // The focus moves to the field as the OTP arrives, so the OTP can be typed without a tap, as
    // is done below. When another field is being edited, the focus stays there; see the test
    // before this one.
    EXPECT_TRUE(screen->passwordTextField->isFirstResponder());
    EXPECT_FALSE(lastRequest().headers.contains("applicationPlatform"));

    // A second request for an OTP. From here on L2 has to stand in for L1, since the server's
    // newest OTP belongs to the newest link.
    ASSERT_TRUE(driver.tap(screen->sendOtpButton));
    settle();
    ASSERT_TRUE(driver.type(screen->passwordTextField, "123456"));
    ASSERT_TRUE(driver.tap(screen->loginButton));
    settle();

    auto sent = lastRequest();
    // The link and the login type go together: both are sent because an OTP had been asked for,
    // and the OTP itself goes in clear in the password field.
    EXPECT_EQ(sent.headers.value("login-type"), "OTP");
    EXPECT_EQ(sent.headers.value("secret-link"), "L2");
    EXPECT_EQ(test::formFields(sent.body)["password"], "123456");
    auto* pan = dynamic_cast<PanViewController*>(screen->presentedViewController());
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(pan->userID, "demo.investor");
    EXPECT_EQ(pan->message, "Verify your PAN");
    // The link handed on is the sign-in's own P1 and not the L2 that was used to get there.
    EXPECT_EQ(pan->secretKey, "P1") << "the PAN is bound to this OTP sign-in";
}

TEST_F(LoginScreenTest, switchingBackToPasswordModeForgetsTheOtpsLink)
{
    script("/login/otp/generate", test::envelope(true, "Success", Dict { { "secretLink", "L1" }, { "message", "OTP sent" } }));
    script("/investor/first/login", test::envelope(false, "Invalid user ID or password."));
    typeInto(screen->userNameTextField, "demo.investor");
    ASSERT_TRUE(driver.tap(screen->loginOptionButton));
    ASSERT_TRUE(driver.tap(screen->sendOtpButton));
    settle();
    // The first tap leaves OTP mode and the second enters it again. L1 is dropped on the way, so
    // the sign-in that follows carries neither of the two OTP headers, even though an OTP had been
    // sent earlier.
    ASSERT_TRUE(driver.tap(screen->loginOptionButton));
    ASSERT_TRUE(driver.tap(screen->loginOptionButton));
    ASSERT_TRUE(driver.type(screen->passwordTextField, "123456"));
    ASSERT_TRUE(driver.tap(screen->loginButton));
    settle();

    EXPECT_FALSE(lastRequest().headers.contains("secret-link"));
    EXPECT_FALSE(lastRequest().headers.contains("login-type"));
}

TEST_F(LoginScreenTest, aRefusedLoginOtpIsToastedAndKeepsTheFieldLocked)
{
    script("/login/otp/generate", test::envelope(false, "Invalid user ID."));
    typeInto(screen->userNameTextField, "nobody");
    ASSERT_TRUE(driver.tap(screen->loginOptionButton));
    ASSERT_TRUE(driver.tap(screen->sendOtpButton));
    settle();
    EXPECT_TRUE(driver.isTextShown("Invalid user ID."));
    // The title changes to "Resend OTP" only after an OTP was sent. A refusal leaves both title
    // and lock as they were, so the person can correct the user ID and ask again.
    EXPECT_EQ(screen->sendOtpButton->title(ui::ControlState::Normal), "Send OTP");
    EXPECT_FALSE(screen->passwordTextField->isUserInteractionEnabled());
}

TEST_F(LoginScreenTest, aConnectionThatIsNotTrustedIsSaidInAnAlertThatStaysUntilRead)
{
    std::string const untrusted = "The connection to the server is not trusted. Please try again later.";
    script("/investor/first/login", net::FakeReply::failure(net::Error::Kind::ServerTrustFailed, "pin mismatch"));
    typeInto(screen->userNameTextField, "demo.investor");
    typeInto(screen->passwordTextField, "Demo@1234");
    ASSERT_TRUE(driver.tap(screen->loginButton));
    // The failure goes past the retry hook on its own thread first.
    EXPECT_TRUE(shell.runUntil([&] { driver.settle(); return driver.alert() != nullptr; }));

    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->message(), untrusted);
    EXPECT_EQ(driver.alertActionTitles(), (std::vector<std::string> { "OK" }));
    // Presented by the navigation stack, so the login screen's own presentedViewController stays
    // free.
    EXPECT_EQ(driver.alert()->presentingViewController(), stack.get());
    EXPECT_TRUE(driver.overlayTexts().empty()) << "no toast repeats it";
    EXPECT_TRUE(isIdle());
    // Thirty seconds pass without a touch. A toast would have gone by then, but this message has
    // to be dismissed by hand.
    driver.advance(30);
    ASSERT_NE(driver.alert(), nullptr) << "it waits for the person";

    ASSERT_TRUE(driver.tapAlertAction("OK"));
    settle();
    EXPECT_EQ(driver.alert(), nullptr);
    // The first scripted failure has been used up, so the second try needs another. Login can be
    // tapped without typing again, because the form keeps its content after a failure.
    script("/investor/first/login", net::FakeReply::failure(net::Error::Kind::ServerTrustFailed, "pin mismatch"));
    ASSERT_TRUE(driver.tap(screen->loginButton));
    EXPECT_TRUE(shell.runUntil([&] { driver.settle(); return driver.alert() != nullptr; }));
    ASSERT_NE(driver.alert(), nullptr) << "each try is told";
    EXPECT_EQ(driver.alert()->message(), untrusted);
}

TEST_F(LoginScreenTest, afterTheOtpTheTokensAreStoredBeforeTheSetPinScreenIsPushed)
{
    // Notes the state at the moment the set-PIN screen is about to be shown. Looking after
    // everything has settled would show that token and screen are both there, but not which came
    // first.
    struct Watcher : ui::NavigationControllerDelegate {
        void willShow(ui::NavigationController&, ui::ViewController& shown, bool) override
        {
            // The stack reports other screens through the same call; they are ignored so that they
            // cannot overwrite what was noted.
            if (!dynamic_cast<GenerateNewPinViewController*>(&shown))
                return;
            accessTokenAtPush = ZORVUserDefault::getAccessToken();
            otpScreenGone = login->presentedViewController() == nullptr;
        }
        LoginViewController* login = nullptr;
        std::string accessTokenAtPush;
        bool otpScreenGone = false;
    };
    // Read before the sign-in begins, to be compared at the end: this screen must leave the app
    // state as it found it.
    auto stateBefore = ZORVUserDefault::getAppState();
    auto watcher = std::make_shared<Watcher>();
    watcher->login = screen.get();
    stack->delegate = watcher;

    script("/investor/first/login", test::envelope(true, "Success", Dict { { "secretLink", "S1" }, { "message", "OTP sent" } }));
    script("/oauth/token", test::tokenReply("ACCESS-1"));
    typeInto(screen->userNameTextField, "demo.investor");
    typeInto(screen->passwordTextField, "Demo@1234");
    ASSERT_TRUE(driver.tap(screen->loginButton));
    settle();
    auto* otp = dynamic_cast<OTPViewController*>(screen->presentedViewController());
    ASSERT_NE(otp, nullptr);
    // The second factor: the OTP screen sends its own request, answered by the token reply, and
    // then hands back to the login screen, which goes on to the set-PIN screen.
    ASSERT_TRUE(driver.type(otp->optTextField, "123456"));
    ASSERT_TRUE(driver.tap(otp->submitButton));
    settle();

    EXPECT_EQ(watcher->accessTokenAtPush, "ACCESS-1");
    // The OTP screen has to be dismissed before the push; otherwise the new screen would be pushed
    // underneath it.
    EXPECT_TRUE(watcher->otpScreenGone);
    EXPECT_NE(dynamic_cast<GenerateNewPinViewController*>(stack->topViewController()), nullptr);
    EXPECT_EQ(ZORVUserDefault::getAppState(), stateBefore) << "the login screen writes no state";
}

TEST_F(LoginScreenTest, returningClearsTheFormButKeepsTheMode)
{
    typeInto(screen->userNameTextField, "demo.investor");
    ASSERT_TRUE(driver.tap(screen->loginOptionButton));
    ASSERT_TRUE(driver.tap(screen->registerButton));
    ASSERT_NE(dynamic_cast<RegistrationViewController*>(stack->topViewController()), nullptr);
    // Cancelling registration pops back to the same login screen, which clears its fields as it
    // reappears while the mode, held apart from them, remains.
    ASSERT_TRUE(driver.tap("cancelButton"));

    EXPECT_EQ(stack->topViewController(), screen.get());
    EXPECT_EQ(screen->userNameTextField->text(), "");
    EXPECT_FALSE(screen->loginButton->isEnabled());
    EXPECT_FALSE(screen->sendOtpButton->isHidden()) << "still in OTP mode";
    EXPECT_EQ(screen->sendOtpButton->title(ui::ControlState::Normal), "Send OTP");
}

TEST_F(LoginScreenTest, recoveryLinksOpenTheirFlowOverTheScreenAndCancelReturns)
{
    ASSERT_TRUE(driver.tap(screen->forgotIDButton));
    // The recovery flow comes in a navigation controller of its own, presented over the login
    // screen. Its Cancel therefore closes the flow as a whole and leaves the login stack
    // untouched.
    auto* flow = dynamic_cast<ui::NavigationController*>(screen->presentedViewController());
    ASSERT_NE(flow, nullptr);
    EXPECT_NE(dynamic_cast<ForgotUserIdViewController*>(flow->topViewController()), nullptr);
    ASSERT_TRUE(driver.tap("cancelButton"));
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(LoginScreenTest, thePasswordCanBeShown)
{
    auto* toggle = driver.find<ui::Button>("passwordVisibilityButton");
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(driver.tap(toggle));
    EXPECT_FALSE(screen->passwordTextField->isSecureTextEntry);
    EXPECT_TRUE(toggle->isSelected());
    ASSERT_TRUE(driver.tap(toggle));
    EXPECT_TRUE(screen->passwordTextField->isSecureTextEntry);
    EXPECT_FALSE(toggle->isSelected());

    // Shown, the password edited again keeps its text: a key goes in at the caret.
    typeInto(screen->passwordTextField, "Demo@123");
    // Editing is ended so that the next tap starts a new round of it. That is the moment at which
    // a hidden password would be replaced by the first key, while a shown one has to be kept.
    ASSERT_TRUE(driver.endEditing());
    ASSERT_TRUE(driver.tap(toggle));
    ASSERT_TRUE(driver.tap(screen->passwordTextField));
    ASSERT_TRUE(driver.type(screen->passwordTextField, "4"));
    EXPECT_EQ(screen->passwordTextField->text(), "Demo@1234");
    // "Demo@123" has 8 characters and the 4 makes 9, so the caret stands at 9 with nothing
    // selected, right behind the new key.
    EXPECT_EQ(screen->passwordTextField->selectedRange(), (ui::Range { 9, 0 }));
}

TEST_F(LoginScreenTest, aConnectionThatFailsIsToldLikeAnyOtherFailure)
{
    std::string const generic = "Some error occurred, Please try again.";
    // Both kinds of failure must give the same text, for the password sign-in as well as for the
    // OTP request, which makes four failures in one test.
    for (auto kind : { net::Error::Kind::CannotConnect, net::Error::Kind::TimedOut }) {
        SCOPED_TRACE(std::string(net::name(kind)));
        script("/investor/first/login", net::FakeReply::failure(kind));
        typeInto(screen->userNameTextField, "demo.investor");
        typeInto(screen->passwordTextField, "Demo@1234");
        ASSERT_TRUE(driver.tap(screen->loginButton));
        // The failure goes past the retry hook on its own thread first.
        EXPECT_TRUE(shell.runUntil([&] { driver.settle(); return driver.isTextShown(generic); })) << "the password sign-in";
        EXPECT_TRUE(isIdle());
        // Lets the first toast run out. Both failures use the same words, so a toast still
        // standing would satisfy the next check before its own failure had arrived.
        driver.advance(5);

        script("/login/otp/generate", net::FakeReply::failure(kind));
        ASSERT_TRUE(driver.tap(screen->loginOptionButton));
        ASSERT_TRUE(driver.tap(screen->sendOtpButton));
        // The failure goes past the retry hook on its own thread first.
        EXPECT_TRUE(shell.runUntil([&] { driver.settle(); return driver.isTextShown(generic); })) << "the login OTP";
        // Back to password mode, since the next round begins by typing a password and the OTP
        // field is still locked after the failed request.
        ASSERT_TRUE(driver.tap(screen->loginOptionButton));
        driver.advance(5);
    }
}

}
