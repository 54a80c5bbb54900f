// Start-up and root choice: the screen, its container and the tokens for every stored state;
// the launch-time logout; the maintenance alert; the floating button's visibility.
#include "app/AppDelegate.h"

#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/LoginAndRegistration/View/LandingViewController.h"
#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "app/Modules/NavigationController/View/LoginNavigationController.h"
#include "app/Modules/OnBoarding/View/TutorialPageViewController.h"
#include "app/Modules/Tabbar/View/LeftMenuViewController.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "app/Modules/UserPin/View/GenerateNewPinViewController.h"
#include "app/Modules/UserPin/View/ValidatePinViewController.h"
#include "platform/json/Dict.h"
#include "platform/services/SideMenuController.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "tests/support/Recorder.h"
#include "tests/support/AppShellEnvironment.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// The screens a root choice can end on in these tests. The tutorial is not among them, so it reads
// as no screen at all.
enum class Screen { SetPin, PinCheck, Login };
// LoginStack is recognised by its class, PlainStackWithoutBar by being another navigation stack
// with its bar hidden. A stack with a visible bar matches neither.
enum class Container { PlainStackWithoutBar, LoginStack };

/// What the window shows: the drawer's main container and the screen at its root.
struct Shown {
    std::optional<Screen> screen;
    std::optional<Container> container;
};

// Reads the choice from the live view tree instead of asking the delegate what it chose. Both
// fields stay empty when there is no window or when its root is not the delegate's drawer, as
// during the tutorial, and a comparison with an expected screen then fails.
Shown shownIn(AppDelegate const& delegate)
{
    Shown shown;
    if (!delegate.window || delegate.drawerController.get() != delegate.window->rootViewController())
        return shown;
    auto* main = delegate.drawerController->mainViewController();
    // The login stack is a ui::NavigationController too, so it is asked about first: with its bar
    // hidden it would otherwise count as the plain stack.
    if (dynamic_cast<LoginNavigationController*>(main)) {
        shown.container = Container::LoginStack;
    } else if (auto* stack = dynamic_cast<ui::NavigationController*>(main); stack && stack->isNavigationBarHidden()) {
        shown.container = Container::PlainStackWithoutBar;
    }
    auto* stack = dynamic_cast<ui::NavigationController*>(main);
    // front() is the bottom of the stack, so screens pushed on top later do not change the answer.
    auto* root = stack && !stack->viewControllers().empty() ? stack->viewControllers().front().get() : nullptr;
    if (dynamic_cast<GenerateNewPinViewController*>(root))
        shown.screen = Screen::SetPin;
    else if (dynamic_cast<ValidatePinViewController*>(root))
        shown.screen = Screen::PinCheck;
    else if (dynamic_cast<LandingViewController*>(root))
        shown.screen = Screen::Login;
    return shown;
}

class AppDelegateTest : public ::testing::Test {
protected:
    // Until this is stored a launch stays on the tutorial and builds no drawer.
    void completeOnboarding() { ZORVUserDefault::saveOnBoardingState(); }

    // Launches the installed delegate through the shared application and then drains the manual
    // clock, so that start-up work is done before a test looks. A reply given a delay stays
    // pending after this, which the logout test relies on.
    void launch()
    {
        ui::Application::shared().launch();
        shell.clock.runUntilIdle();
    }

    AppDelegate& app() { return *shell.delegate; }

    test::AppShellEnvironment shell;
};

// Calls setInitialViewOnLaunch() directly, without a launch, for pairs of stored state and PIN
// flag, and checks the screen, its container, the tokens and the investor's name together. Only
// "loggedIn" keeps the tokens, and it leads to setting a PIN whether or not one is stored.
TEST_F(AppDelegateTest, rootChoiceForEveryStoredStateAndPinFlag)
{
    // emptiesName holds only for a device that counts as logged out and has no PIN. The match on
    // the state is case-sensitive: "SESSIONACTIVE" without a PIN is treated like "loggedOut" and
    // loses the name, while "sessionActive" without a PIN keeps it.
    struct Case {
        char const* stored;
        bool pin;
        bool resetsTokens;
        bool emptiesName;
        Screen screen;
        Container container;
    };
    // The row with the empty state has to stay last, because the check after the loop reads the
    // state that row leaves behind.
    Case const cases[] = {
        { "loggedIn", true, false, false, Screen::SetPin, Container::PlainStackWithoutBar },
        { "loggedIn", false, false, false, Screen::SetPin, Container::PlainStackWithoutBar },
        { "loggedOut", true, true, false, Screen::PinCheck, Container::PlainStackWithoutBar },
        { "loggedOut", false, true, true, Screen::Login, Container::LoginStack },
        { "sessionActive", true, true, false, Screen::PinCheck, Container::PlainStackWithoutBar },
        { "sessionActive", false, true, false, Screen::Login, Container::LoginStack },
        { "initialState", true, true, false, Screen::Login, Container::LoginStack },
        { "initialState", false, true, false, Screen::Login, Container::LoginStack },
        // Any other value is a logged-out device: never a signed-in screen with stale tokens.
        { "LoggedIn", true, true, false, Screen::PinCheck, Container::PlainStackWithoutBar },
        { "SESSIONACTIVE", false, true, true, Screen::Login, Container::LoginStack },
        { "", false, true, false, Screen::Login, Container::LoginStack },
    };
    completeOnboarding();
    // Made by hand since nothing is launched here. The same window serves all the rows, so its
    // transitions are counted against the number before each call.
    app().window = std::make_shared<ui::Window>();
    app().window->makeKeyAndVisible();
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.pin ? " with PIN" : " without PIN"));
        ZORVUserDefault::saveAppState(c.stored);
        if (c.pin)
            ZORVUserDefault::savePinState();
        else
            ZORVUserDefault::deletePinState();
        // Name and tokens are stored afresh for each row, as an earlier row may have emptied the
        // one and reset the others.
        ZORVUserDefault::saveInvestorName("Asha");
        shell.signIn("OLD", "R1");
        // A leftover signed-in stack, so that the nullptr check below shows the choice dropping
        // it, not merely that there was none.
        app().baseNavController = std::make_shared<BaseNavigationViewController>();
        auto transitionsBefore = app().window->transitions().size();
        // Holding the old drawer also keeps its address from being used again, so a new drawer
        // cannot compare equal to it by chance.
        auto drawerBefore = app().drawerController;

        app().setInitialViewOnLaunch();
        shell.clock.runUntilIdle();

        auto shown = shownIn(app());
        EXPECT_EQ(shown.screen, c.screen);
        EXPECT_EQ(shown.container, c.container);
        EXPECT_NE(app().drawerController, drawerBefore) << "a new drawer every time";
        EXPECT_EQ(app().navController.get(), app().drawerController->mainViewController());
        EXPECT_NE(dynamic_cast<LeftMenuViewController*>(app().drawerController->leftViewController()), nullptr);
        EXPECT_EQ(services::SideMenuOptions::contentViewScale, 1.0);
        EXPECT_TRUE(app().drawerController->automaticallyAdjustsScrollViewInsets);
        EXPECT_EQ(app().baseNavController, nullptr);
        // Exactly one more transition means the root was swapped once. It is an ASSERT because the
        // last transition is dereferenced next.
        ASSERT_EQ(app().window->transitions().size(), transitionsBefore + 1);
        EXPECT_EQ(app().window->lastTransition()->options, ui::AnimationOptions::TransitionCrossDissolve);
        EXPECT_EQ(app().window->lastTransition()->duration, 0.3);
        // A reset replaces all three values together: the client credential, the type Basic and an
        // empty refresh token. Without one, OLD, bearer and R1 from signIn() must come through
        // unchanged, so a partial reset fails in one of these checks.
        EXPECT_EQ(ZORVUserDefault::getAccessToken(), c.resetsTokens ? ZORVUserDefault::clientCredential() : "OLD");
        EXPECT_EQ(ZORVUserDefault::getTokenType(), c.resetsTokens ? "Basic" : "bearer");
        EXPECT_EQ(ZORVUserDefault::refreshToken(), c.resetsTokens ? "" : "R1");
        EXPECT_EQ(ZORVUserDefault::gateInvestorName(), c.emptiesName ? "" : "Asha");
    }
    EXPECT_EQ(ZORVUserDefault::getAppState(), "initialState") << "an empty state is stored as the initial one";
}

// A launch with nothing stored makes the tutorial the window's root, with no drawer, transition or
// request. Once onboarding is stored, setRootViewController() makes the choice the launch left
// out, and the tokens are then those of a signed-out device.
TEST_F(AppDelegateTest, firstLaunchKeepsTheTutorialUntilOnboardingIsCompleted)
{
    launch();
    EXPECT_EQ(ZORVUserDefault::getAppState(), "initialState");
    ASSERT_NE(app().window, nullptr);
    EXPECT_TRUE(app().window->isKeyWindow());
    EXPECT_NE(dynamic_cast<TutorialPageViewController*>(app().window->rootViewController()), nullptr);
    EXPECT_EQ(app().drawerController, nullptr);
    EXPECT_TRUE(app().window->transitions().empty());
    EXPECT_TRUE(shell.requests().empty());
    auto const& keyboard = services::KeyboardManager::shared();
    EXPECT_TRUE(keyboard.enable);
    EXPECT_FALSE(keyboard.shouldResignOnTouchOutside);
    EXPECT_TRUE(keyboard.enableAutoToolbar);
    EXPECT_EQ(keyboard.placeholderFont, ui::Font("Roboto-Regular", 12));

    // The tutorial's way out.
    ZORVUserDefault::saveOnBoardingState();
    app().setRootViewController(AppState::initialState);
    shell.clock.runUntilIdle();
    EXPECT_EQ(shownIn(app()).screen, Screen::Login);
    EXPECT_EQ(app().window->lastTransition()->duration, 0.3);
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), ZORVUserDefault::clientCredential());
}

// Follows a signed-in launch through its two root choices, with and without a PIN. The logout
// request must be built before the first choice resets the tokens, and the first screen must
// appear while the reply is still pending. The reply then stores "loggedOut" and causes the second
// choice.
TEST_F(AppDelegateTest, launchWhileSignedInSendsTheServerLogoutWithThatTokenAndChoosesAgainOnItsReply)
{
    for (bool pin : { true, false }) {
        SCOPED_TRACE(pin ? "with PIN" : "without PIN");
        completeOnboarding();
        ZORVUserDefault::saveAppState("sessionActive");
        if (pin)
            ZORVUserDefault::savePinState();
        else
            ZORVUserDefault::deletePinState();
        ZORVUserDefault::saveInvestorName("Asha");
        shell.signIn("OLD", "R1");
        // The signed-out screens send requests of their own (pictures, version): only logouts count.
        auto logouts = [this] {
            std::vector<net::FakeTransport::Recorded> found;
            for (auto const& request : shell.requests()) {
                if (request.url.ends_with("/logout"))
                    found.push_back(request);
            }
            return found;
        };
        // The shell's request list grows over both rounds, so the logout is looked for as one more
        // than before: 0 and then 1 in the first round, with the second counting on from there.
        auto sentBefore = logouts().size();
        auto reply = net::FakeReply::json(R"({"status":true,"message":"Logged out"})");
        // Holds the reply back until the manual clock moves by 1, which leaves a stretch after
        // launch() in which the first screen can be checked on its own.
        reply.delay = 1;
        // Queued ahead of the launch, because the logout is sent while launch() runs.
        shell.replies.push_back(reply);

        launch();
        auto sent = logouts();
        ASSERT_EQ(sent.size(), sentBefore + 1);
        auto const& logout = sent.back();
        EXPECT_EQ(logout.method, "POST");
        EXPECT_EQ(logout.url, "https://localhost:8443/api/v1/logout");
        EXPECT_EQ(logout.headers.value("Authorization"), "bearer OLD") << "built before the tokens were reset";
        EXPECT_EQ(logout.headers.value("Content-Type"), "application/json");
        EXPECT_EQ(logout.body, R"({"":""})");
        // The initial screen comes at once; the logout does not hold it up.
        EXPECT_EQ(shownIn(app()).screen, pin ? Screen::PinCheck : Screen::Login);
        EXPECT_EQ(ZORVUserDefault::getTokenType(), "Basic");
        // Taken while the reply is still pending, so a difference found after the clock moves
        // comes from what the reply set off.
        auto firstDrawer = app().drawerController;
        auto firstSession = app().sessionManager;

        shell.clock.advance(1);
        EXPECT_EQ(ZORVUserDefault::getAppState(), "loggedOut");
        EXPECT_NE(app().drawerController, firstDrawer) << "chosen again";
        EXPECT_EQ(shownIn(app()).screen, pin ? Screen::PinCheck : Screen::Login);
        // The state is "loggedOut" by now, and a logged-out device without a PIN loses the name.
        // Under "sessionActive" the name would have stayed, as the table of root choices shows.
        EXPECT_EQ(ZORVUserDefault::gateInvestorName(), pin ? "Asha" : "");
        EXPECT_NE(app().sessionManager, firstSession) << "dropped: the screen's requests build a fresh one";

        app().window.reset(); // the next launch makes its own
    }
}

// Plays one outage, its end and the start of another with four 503 replies and one good one. The
// first 503 raises the alert, the second finds it still up, the third comes after OK and stays
// silent, and the fourth follows the good reply and raises it again.
TEST_F(AppDelegateTest, maintenanceAlertShowsOncePerOutageAndItsOkLogsOutToThePinCheck)
{
    completeOnboarding();
    ZORVUserDefault::saveAppState("loggedOut");
    ZORVUserDefault::savePinState();
    // Starting logged out gives the test a window and a settled root; the signed-in area is then
    // put in by hand.
    launch();
    // Signed in, in the tabbed area.
    ZORVUserDefault::saveAppState("sessionActive");
    shell.signIn("OLD", "R1");
    auto tabs = std::make_shared<TabBarViewController>();
    app().baseNavController = std::make_shared<BaseNavigationViewController>();
    app().baseNavController->setViewControllers({ tabs }, false);
    auto signedIn = std::make_shared<services::SideMenuController>(app().baseNavController, nullptr);
    // The drawer has to be both the delegate's and the window's root, the pairing shownIn() looks
    // for. It is also the controller the alert is expected to be presented over.
    app().drawerController = signedIn;
    app().window->setRootViewController(signedIn);
    shell.clock.runUntilIdle();

    // The outage is noticed in the request pipeline itself, so a bare controller is enough and no
    // screen has to send the call.
    BaseDataController pipeline;
    DataControllerProtocol pieces;
    auto const url = pieces.internetProtocol() + pieces.hostURI() + pieces.baseEndPoint() + pieces.apiVersion()
        + endPointPath(EndPointUrl::portfolio);
    ui::testing::Driver driver(*app().window);
    // Queues one reply, sends one request and returns its recorder after the call has completed.
    // The recorder lives on the heap, so its address stays the same when it is handed back.
    // settle() comes before the return so that callers can look for an alert straight away.
    auto answered = [&](net::FakeReply reply) {
        shell.replies.push_back(std::move(reply));
        auto recorder = std::make_unique<Recorder<DataReply>>(
            pipeline.dataRequest(RequestMethod::get, url, std::nullopt, RequestEncoding::URLEncoding, pipeline.headerParams()));
        EXPECT_TRUE(shell.runUntil([&] { return recorder->completed(); }));
        driver.settle();
        return recorder;
    };
    // Each 503 gives its caller this one failed reply, whether or not an alert goes up, so a
    // screen's own error handling still runs.
    std::vector<DataReply> const failed { { false, "Some error occurred, Please try again.", std::nullopt } };

    auto reply = answered(net::FakeReply::json("", 503));
    EXPECT_EQ(reply->values(), failed);
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "Temporarily Down for Maintenance");
    EXPECT_EQ(driver.alert()->message(), "We are performing scheduled maintenance. We should be back online shortly.");
    EXPECT_EQ(driver.alertActionTitles(), (std::vector<std::string> { "OK" }));
    EXPECT_EQ(driver.alert()->actions().front()->style(), ui::AlertActionStyle::Cancel);
    EXPECT_EQ(driver.alert()->presentingViewController(), signedIn.get()) << "over the window's root";
    // Compared by address: a second alert with the same title would pass a check of the text but
    // not this one.
    auto* first = driver.alert();
    EXPECT_EQ(answered(net::FakeReply::json("", 503))->values(), failed);
    EXPECT_EQ(driver.alert(), first) << "one alert while it is up";

    ASSERT_TRUE(driver.tapAlertAction("OK"));
    shell.clock.advance(1);
    driver.settle();
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_EQ(ZORVUserDefault::getAppState(), "loggedOut") << "OK logs out locally";
    EXPECT_EQ(ZORVUserDefault::getTokenType(), "Basic");
    EXPECT_EQ(ZORVUserDefault::refreshToken(), "");
    EXPECT_EQ(app().baseNavController, nullptr);
    // The PIN flag stored at the start outlives the local logout, and "loggedOut" with a PIN leads
    // to the PIN check.
    EXPECT_EQ(shownIn(app()).screen, Screen::PinCheck) << "the root choice asks for the PIN";

    // Closing the alert does not end the outage: the caller still gets its failed reply, but
    // nothing is presented.
    EXPECT_EQ(answered(net::FakeReply::json("", 503))->values(), failed);
    EXPECT_EQ(driver.alert(), nullptr) << "the same outage: said once";

    // The server answers again: the outage is over, and the next one is said again.
    EXPECT_EQ(answered(net::FakeReply::json(R"({"status":true,"message":"ok"})"))->values(),
        (std::vector<DataReply> { { true, "ok", std::nullopt } }));
    EXPECT_EQ(answered(net::FakeReply::json("", 503))->values(), failed);
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "Temporarily Down for Maintenance");
}

// The delegate reaches the button through the first controller of baseNavController and shows or
// hides it by its alpha. With no stack, or with another controller at the root, the calls leave
// the button as it was.
TEST_F(AppDelegateTest, floatingButtonVisibilityGoesThroughTheSignedInStacksTabBar)
{
    app().showFabIcon(); // signed out: nothing to do, and nothing breaks
    app().hideFabIcon();

    // Separate from the delegate's window; it only holds the button, so that the button's removal
    // can be seen at the end.
    auto window = std::make_shared<ui::Window>();
    auto tabs = std::make_shared<TabBarViewController>();
    tabs->fab = std::make_shared<services::FloatingActionButton>(services::FloatingActionButtonConfiguration {});
    window->addSubview(tabs->fab);
    app().baseNavController = std::make_shared<BaseNavigationViewController>();
    // A plain screen lies on top of the tabs, so the calls have to look at the bottom of the stack
    // and not at the visible screen.
    app().baseNavController->setViewControllers({ tabs, std::make_shared<ui::ViewController>() }, false);

    app().hideFabIcon();
    EXPECT_EQ(tabs->fab->alpha(), 0.0) << "a screen pushed over the tabs hides it";
    app().showFabIcon();
    EXPECT_EQ(tabs->fab->alpha(), 1.0);

    auto other = std::make_shared<ui::ViewController>();
    // The button stands at alpha 1 from showFabIcon(), so a 1 after the next hide shows that the
    // call did not reach it. The local pointer keeps the tabs alive outside the stack.
    app().baseNavController->setViewControllers({ other }, false);
    app().hideFabIcon();
    EXPECT_EQ(tabs->fab->alpha(), 1.0) << "only the tab bar controller at the root counts";

    // The button leaves the window with its tab bar controller.
    std::weak_ptr<ui::View> fab = tabs->fab;
    app().baseNavController.reset();
    // The stack had already let go of the tabs, so this drops the test's last hold on them. The
    // window had taken the button too, so the weak pointer expires only if the button was also
    // removed from there.
    tabs.reset();
    shell.clock.runUntilIdle();
    EXPECT_TRUE(fab.expired());
    EXPECT_TRUE(window->overlays().empty());
}

}
