// The PIN check at start: the view model's rule (the fourth box sends the PIN sign-in), and the
// screen driven as a person would, through the OTP to the profile fetch, forgot PIN and focus.
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Modules/2FA/View/OTPViewController.h"
#include "app/Modules/LoginAndRegistration/View/FetchProfileInfoViewController.h"
#include "app/Modules/LoginAndRegistration/View/LandingViewController.h"
#include "app/Modules/NavigationController/View/LoginNavigationController.h"
#include "app/Modules/UserPin/View/ValidatePinViewController.h"
#include "app/Modules/UserPin/ViewModel/ValidatePinViewModel.h"
#include "platform/rx/Subjects.h"
#include "platform/services/SideMenuController.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "tests/support/NotExpected.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignInScreenFixture.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

using Outcomes = std::vector<PinSignInOutcome>;
// What the view model emits whenever there is no complete PIN to send: no success, no message, and
// an empty link and user. The screen's warning goes blank on it.
PinSignInOutcome const cleared { false, "", "", "" };

// Stands in for the server: it notes every PIN it is asked to check and hands out the queued
// replies in order. A sign-in for which no reply was queued is reported as unexpected, so a test
// must queue the reply before it types the digit that completes the PIN.
class FakeUserPinAPI final : public UserPinAPI {
public:
    rx::Observable<SaveUserPinReply> saveUserPin(std::string const&) override { return test::notExpected<SaveUserPinReply>("saveUserPin"); }
    rx::Observable<LoginReply> validatePin(std::string const& pin) override
    {
        calls.push_back(pin);
        if (replies.empty())
            return test::notExpected<LoginReply>("validatePin " + pin);
        auto reply = replies.front();
        replies.erase(replies.begin());
        // The second of delay on the manual clock leaves a gap between request and reply. In it a
        // test can look at the busy state or empty a box; clock.advance(1) then delivers the
        // reply.
        return rx::just(reply).delay(1.0);
    }

    std::vector<std::string> calls;
    std::vector<LoginReply> replies;
};

// The order of the members matters. The manual clock comes first, so that delays run on it, then
// the boxes and the API the view model is built from, and last the recorders, which need the
// finished view model and subscribe before a test types anything.
class ValidatePinViewModelTest : public ::testing::Test {
protected:
    void type(size_t box, std::string text) { boxes[box].onNext(std::move(text)); }

    test::ManualClockScope clock;
    // A BehaviorSubject hands its current value to a new subscriber, so four empty texts are there
    // at once and the view model can emit its starting values without any typing.
    std::vector<rx::BehaviorSubject<std::string>> boxes { rx::BehaviorSubject<std::string>(""), rx::BehaviorSubject<std::string>(""),
        rx::BehaviorSubject<std::string>(""), rx::BehaviorSubject<std::string>("") };
    std::shared_ptr<FakeUserPinAPI> api = std::make_shared<FakeUserPinAPI>();
    ValidatePinViewModel viewModel { { boxes[0], boxes[1], boxes[2], boxes[3] }, { api, Validation::sharedValidationService() } };
    // Subscribed at construction, the recorders also hold the starting value. That is why the
    // expected lists below begin with false, true or cleared.
    Recorder<bool> enabled { viewModel.signinEnabled };
    Recorder<bool> busy { viewModel.signingIn };
    Recorder<bool> others { viewModel.otherBtnEnabled };
    Recorder<PinSignInOutcome> signedIn { viewModel.signedIn };
};

TEST_F(ValidatePinViewModelTest, theFourthBoxSendsOnceAndOnlyBecomingCompleteSendsAgain)
{
    EXPECT_EQ(signedIn.values(), (Outcomes { cleared })) << "at start: the message is cleared, nothing sent";
    type(0, "4");
    type(1, "8");
    type(2, "2");
    EXPECT_TRUE(api->calls.empty());

    // Queued before the fourth box is filled, because that edit calls the API at once.
    api->replies.push_back({ false, "Invalid PIN. Please try again.", std::nullopt });
    type(3, "6");
    EXPECT_EQ(api->calls, (std::vector<std::string> { "4826" }));
    // The second value is there before the clock moves: busy rises with the request, not with the
    // reply, and the other buttons mirror it.
    EXPECT_EQ(busy.values(), (std::vector { false, true }));
    EXPECT_EQ(others.values(), (std::vector { true, false }));
    clock.advance(1);
    EXPECT_EQ(signedIn.values(), (Outcomes { cleared, { false, "Invalid PIN. Please try again.", "", "" } }));
    EXPECT_EQ(busy.values(), (std::vector { false, true, false }));
    EXPECT_EQ(others.values(), (std::vector { true, false, true }));

    // 4826 becomes 4526. The digits differ, but the row was complete before and stays complete, so
    // nothing is sent; what counts is the change from incomplete to complete.
    type(1, "5"); // still four digits
    type(3, "6"); // the same again, as the end of editing reports it
    EXPECT_EQ(api->calls.size(), 1u);

    // Emptying a box makes the row incomplete. That clears the message and also arms the next
    // sending.
    type(2, "");
    EXPECT_EQ(signedIn.values().back(), cleared);
    EXPECT_EQ(busy.values().size(), 3u) << "nothing in flight for an incomplete PIN";
    type(2, "x");
    EXPECT_EQ(api->calls.size(), 1u) << "a letter is no PIN";

    LoginResponseModel model { "OTP sent", "S1", "demo.investor" };
    api->replies.push_back({ true, "OTP sent", model });
    // The boxes now read 4, 5, 1, 6: the 5 typed earlier without a request goes out with this one.
    type(2, "1");
    EXPECT_EQ(api->calls, (std::vector<std::string> { "4826", "4516" }));
    clock.advance(1);
    EXPECT_EQ(signedIn.values().back(), (PinSignInOutcome { true, "OTP sent", "S1", "demo.investor" }));
    // One value for each change: false at the start, true at 4826, false when the third box is
    // emptied, true at 4516. The letter adds nothing, since the row was already incomplete.
    EXPECT_EQ(enabled.values(), (std::vector { false, true, false, true }));
    EXPECT_EQ(signedIn.errors(), 0);
}

// The request is in flight when the box is emptied. Its success must not reach the screen, or an
// OTP page would open for a PIN the user has already taken back.
TEST_F(ValidatePinViewModelTest, emptyingABoxDropsTheReplyStillDue)
{
    for (size_t box = 0; box < 3; ++box)
        type(box, "1");
    api->replies.push_back({ true, "OTP sent", LoginResponseModel { std::nullopt, "S1", "demo.investor" } });
    type(3, "1");
    type(3, "");
    clock.advance(1);
    // The first cleared value is the starting one, the second comes from emptying the box; the
    // reply due after one second adds no third.
    EXPECT_EQ(signedIn.values(), (Outcomes { cleared, cleared })) << "the late success opens nothing";
    // Busy has to fall although the reply was dropped, or the spinner would stay and the buttons
    // remain disabled.
    EXPECT_EQ(busy.values(), (std::vector { false, true, false }));
}

TEST_F(ValidatePinViewModelTest, aSuccessWithoutDataGoesOnWithEmptyLinkAndUser)
{
    // A missing model is no failure: link and user become empty strings and the outcome still
    // counts as success.
    api->replies.push_back({ true, "OK", std::nullopt });
    for (size_t box = 0; box < 4; ++box)
        type(box, "7");
    clock.advance(1);
    EXPECT_EQ(signedIn.values().back(), (PinSignInOutcome { true, "OK", "", "" }));
}

// Drives the real screen on top of the sign-in fixture. The constructor stores the state and
// scripts the replies before any screen exists, because the screen reads the name and sends its
// requests on arrival; open() must therefore come after any change to them.
class ValidatePinScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    ValidatePinScreenTest()
    {
        ZORVUserDefault::saveOnBoardingState();
        ZORVUserDefault::saveAppState("loggedOut");
        ZORVUserDefault::savePinState();
        ZORVUserDefault::saveInvestorName("asha verma");
        script("/carousel/images", test::envelope(true, "Success", Dict { { "imageUrls", Dict::array() } }));
        script("/mobile/config/details", test::envelope(true, "Success", Dict::object()));
    }

    void open()
    {
        screen = show<ValidatePinViewController>(AppStoryboard::userPin);
        settle();
    }

    // Read from the current screen at every call, since a test may open a new one, as the greeting
    // test does three times.
    std::vector<CustomTextField*> boxes() const
    {
        return { screen->firstPinTextField, screen->secondPinTextField, screen->thirdPinTextField, screen->fourthPinTextField };
    }

    // An underscore stands for an empty box, so the position of a gap shows: 4 and 8 in the first
    // two boxes give "48__".
    std::string texts() const
    {
        std::string joined;
        for (auto* box : boxes())
            joined += box->text().empty() ? "_" : box->text();
        return joined;
    }

    /// Types the PIN as a person: a tap on the first box, then one key after another.
    void typePin(std::string const& pin)
    {
        driver.tap(screen->firstPinTextField);
        // The first box alone is tapped. Each further key goes to whichever box has the focus, so
        // the PIN is entered correctly only if the screen itself moves the focus on after a digit.
        for (char digit : pin) {
            for (auto* box : boxes()) {
                if (box->isFirstResponder()) {
                    driver.type(box, std::string(1, digit));
                    // Typing moves the focus to the next box. Without the break the inner loop
                    // would reach that box, find it focused and type the same digit again.
                    break;
                }
            }
        }
    }

    // Matches by the end of the URL, so callers can name a path without the host. The order of
    // sending is kept: front() is the oldest match and back() the newest.
    std::vector<net::FakeTransport::Recorded> sent(std::string const& urlEnd) const
    {
        std::vector<net::FakeTransport::Recorded> found;
        for (auto const& request : shell.requests()) {
            if (request.url.ends_with(urlEnd))
                found.push_back(request);
        }
        return found;
    }

    size_t pinSignIns() const { return sent("/investor/first/login").size(); }

    // Both signs of an enabled button are needed: a button may accept taps and still be drawn
    // dimmed, as with the alpha of 0.5 during a sign-in.
    static bool isEnabled(ui::Button* button) { return button->isEnabled() && button->alpha() == 1.0; }

    std::shared_ptr<ValidatePinViewController> screen;
};

TEST_F(ValidatePinScreenTest, onArrivalTheGreetingAndNothingElse)
{
    auto slow = test::envelope(true, "Success", Dict { { "imageUrls", Dict::array({ "https://localhost:8443/carousel/slide-1.png" }) } });
    slow.delay = 5;
    // The constructor has already scripted an empty list for this path, so that reply is replaced
    // where it stands.
    byPath["/carousel/images"].front() = slow;
    screen = show<ValidatePinViewController>(AppStoryboard::userPin);
    driver.settle(); // the pictures are still on their way

    EXPECT_EQ(screen->headerLabel->text(), "Hello Asha Verma");
    EXPECT_EQ(screen->warningLabel->text(), "");
    EXPECT_EQ(pinSignIns(), 0u);
    EXPECT_TRUE(screen->activityIndicator->isHidden()) << "the pictures load without the spinner";
    EXPECT_EQ(sent("/mobile/config/details").size(), 1u) << "the update check";
    EXPECT_TRUE(isEnabled(screen->generateButton));
    EXPECT_TRUE(isEnabled(screen->menuButton));

    driver.advance(5);
    settle();
    // One picture address in the reply gives one page.
    EXPECT_EQ(screen->pageContol->numberOfPages(), 1);
}

TEST_F(ValidatePinScreenTest, theGreetingCapitalisesTheStoredName)
{
    struct Case {
        char const* stored;
        char const* shown;
    };
    // "ASHA VERMA" shows that the rest of a word is lowered as well as its first letter raised. An
    // empty name keeps the blank after "Hello".
    Case const cases[] = {
        { "asha verma", "Hello Asha Verma" },
        { "ASHA VERMA", "Hello Asha Verma" },
        { "", "Hello " },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.stored);
        ZORVUserDefault::saveInvestorName(c.stored);
        // Every new screen asks for the pictures and the configuration again, so each round
        // scripts both replies.
        script("/carousel/images", test::envelope(true, "Success", Dict { { "imageUrls", Dict::array() } }));
        script("/mobile/config/details", test::envelope(true, "Success", Dict::object()));
        open();
        EXPECT_EQ(screen->headerLabel->text(), c.shown);
    }
}

TEST_F(ValidatePinScreenTest, theFourthBoxSendsOneSignInAndARefusalShowsUnderTheBoxesUntilTheNextEdit)
{
    open();
    auto refusal = test::envelope(false, "Invalid PIN. Please try again.");
    // Holds the request open for a second, so that the spinner and the disabled buttons can be
    // checked before the refusal arrives.
    refusal.delay = 1;
    script("/investor/first/login", refusal);
    typePin("4826");

    ASSERT_EQ(pinSignIns(), 1u);
    auto request = sent("/investor/first/login").front();
    EXPECT_EQ(request.url, test::firstLoginUrl());
    auto form = test::formFields(request.body);
    EXPECT_EQ(key.decrypt(form["pin"]), "4826");
    EXPECT_EQ(form["grant_type"], "password");
    EXPECT_EQ(request.headers.value("authentication-type"), "PIN");
    EXPECT_TRUE(screen->activityIndicator->isAnimating());
    EXPECT_FALSE(screen->activityIndicator->isHidden());
    EXPECT_FALSE(screen->generateButton->isEnabled());
    EXPECT_EQ(screen->menuButton->alpha(), 0.5);

    driver.advance(1);
    settle();
    EXPECT_EQ(screen->warningLabel->text(), "Invalid PIN. Please try again.");
    EXPECT_TRUE(driver.isTextShown("Invalid PIN. Please try again."));
    EXPECT_EQ(texts(), "4826") << "the boxes keep their digits";
    EXPECT_TRUE(screen->activityIndicator->isHidden());
    EXPECT_TRUE(isEnabled(screen->generateButton));
    EXPECT_TRUE(isEnabled(screen->menuButton));

    driver.tap(screen->secondPinTextField);
    // The key replaces the 8, giving 4526. As in the view model, a row that stays complete neither
    // sends again nor clears the message.
    driver.type(screen->secondPinTextField, "5");
    EXPECT_EQ(pinSignIns(), 1u) << "a box changed while all four stay filled";
    EXPECT_EQ(screen->warningLabel->text(), "Invalid PIN. Please try again.");

    driver.tap(screen->thirdPinTextField);
    driver.deleteBackward(screen->thirdPinTextField);
    EXPECT_EQ(screen->warningLabel->text(), "") << "the next emptied box clears the message";
    EXPECT_EQ(pinSignIns(), 1u);

    script("/investor/first/login", test::envelope(false, "Invalid PIN. Please try again."));
    driver.tap(screen->thirdPinTextField);
    driver.type(screen->thirdPinTextField, "2");
    EXPECT_EQ(pinSignIns(), 2u) << "filled again: a new sign-in";
    // back() is the second request. It carries the 5 typed while nothing was sent, so the PIN is
    // put together from the boxes as they stand at sending time.
    EXPECT_EQ(key.decrypt(test::formFields(sent("/investor/first/login").back().body)["pin"]), "4526");
}

TEST_F(ValidatePinScreenTest, afterTheOtpThePinStateAndTheSessionAreStoredAndTheProfileIsFetched)
{
    open();
    // Two messages differ on purpose: the envelope says "OTP sent", the data holds the longer
    // sentence, and the OTP page must show the latter.
    script("/investor/first/login",
        test::envelope(true, "OTP sent",
            Dict { { "message", "An OTP has been sent to your mobile" }, { "secretLink", "S1" }, { "userName", "demo.investor" } }));
    typePin("4826");
    settle();

    auto* otp = driver.visible<OTPViewController>();
    ASSERT_NE(otp, nullptr);
    EXPECT_EQ(otp->secretKey, "S1");
    EXPECT_EQ(otp->userID, "demo.investor");
    EXPECT_EQ(otp->headerLabel->text(), "An OTP has been sent to your mobile") << "the page explains itself";
    // Both together mean a finished sign-in. Until the OTP is accepted at most one of them may
    // hold.
    EXPECT_FALSE(ZORVUserDefault::getPinState() && ZORVUserDefault::getAppState() == "sessionActive");

    script("/oauth/token", test::tokenReply("A1"));
    driver.type(otp->optTextField, "123456");
    ASSERT_TRUE(driver.tap(otp->submitButton));
    settle();

    EXPECT_TRUE(ZORVUserDefault::getPinState());
    EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");
    // The token "A1" is followed from the scripted reply through the store to the bearer header of
    // the profile request below.
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), "A1");
    EXPECT_NE(dynamic_cast<FetchProfileInfoViewController*>(stack->topViewController()), nullptr);
    EXPECT_EQ(stack->viewControllers().front().get(), screen.get()) << "the PIN check stays below";
    auto profile = sent(endPointPath(EndPointUrl::userProfile));
    ASSERT_EQ(profile.size(), 1u) << "the profile is fetched";
    EXPECT_EQ(profile.front().headers.value("Authorization"), "bearer A1");
}

TEST_F(ValidatePinScreenTest, forgotPinForgetsItAndReturnsToTheLoginWithoutARequest)
{
    open();
    // Counts the requests made on arrival, so that the loop at the end looks at later ones alone.
    auto before = shell.requests().size();
    ASSERT_TRUE(driver.tap(screen->generateButton));

    EXPECT_EQ(ZORVUserDefault::gateInvestorName(), "");
    // Looks up the entry under its key instead of going through getPinState().
    EXPECT_FALSE(ZORVUserDefault::userDefault().object("PinState"));
    EXPECT_EQ(ZORVUserDefault::getAppState(), "loggedOut");
    // Walks from the window's root through the drawer to the navigation stack. Each cast is
    // asserted before the next step, since a null pointer there would crash the test.
    auto* drawer = dynamic_cast<services::SideMenuController*>(window->rootViewController());
    ASSERT_NE(drawer, nullptr);
    auto* login = dynamic_cast<LoginNavigationController*>(drawer->mainViewController());
    ASSERT_NE(login, nullptr);
    EXPECT_NE(dynamic_cast<LandingViewController*>(login->viewControllers().front().get()), nullptr);
    auto const sent = shell.requests(); // a copy: requests() returns a new vector each time
    for (size_t i = before; i < sent.size(); ++i) {
        auto const& url = sent[i].url;
        EXPECT_TRUE(url.ends_with("/carousel/images") || url.ends_with("/mobile/config/details")) << url << ": only the landing screen's own";
    }
}

TEST_F(ValidatePinScreenTest, tappingIntoAFilledRowMovesOnToItsLastFilledBox)
{
    open();
    typePin("48");
    // After two digits the keyboard is still up; dismissing it makes the next tap a fresh start of
    // editing.
    driver.dismissKeyboard();
    // The first box is filled and the second is the last filled one, so the focus jumps there. The
    // fourth box is empty and is left alone.
    driver.tap(screen->firstPinTextField);
    EXPECT_TRUE(screen->secondPinTextField->isFirstResponder());
    driver.tap(screen->fourthPinTextField);
    EXPECT_TRUE(screen->fourthPinTextField->isFirstResponder()) << "an empty box keeps the focus";
}

TEST_F(ValidatePinScreenTest, aConnectionThatFailsIsToldLikeAnyOtherFailure)
{
    open();
    script("/investor/first/login", net::FakeReply::failure(net::Error::Kind::CannotConnect));
    typePin("4826");
    // Settles the screen in every round before it looks for the text, because the failure has to
    // travel from the transport to the label first.
    EXPECT_TRUE(shell.runUntil([&] { driver.settle(); return driver.isTextShown("Some error occurred, Please try again."); }));
    EXPECT_EQ(screen->warningLabel->text(), "Some error occurred, Please try again.");
    EXPECT_TRUE(isEnabled(screen->generateButton));
}

}
