// The maintenance switch: what the database root says, and what each value event does to the
// window, over the fake realtime database.
#include "app/Helper/HostedServices/FirebaseManager.h"
#include "app/Modules/LoginAndRegistration/View/ChatViewController.h"
#include "app/Modules/LoginAndRegistration/View/LandingViewController.h"
#include "app/Modules/Maintenance/Model/MaintenanceDetailModel.h"
#include "app/Modules/Maintenance/View/MaintenanceViewController.h"
#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "app/Modules/OnBoarding/View/TutorialPageViewController.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "app/Modules/UserPin/View/ValidatePinViewController.h"
#include "platform/json/Dict.h"
#include "platform/services/SideMenuController.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/FloatingButtons.h"

#include <gtest/gtest.h>

#include <ostream>

namespace plenwick {

// GoogleTest finds this overload by argument-dependent lookup, so it sits in the plenwick
// namespace and not in the anonymous one below. It is used when an EXPECT_EQ on two models fails.
// The order printed is flag, message, title, which is also the order of the braced models in the
// table below.
void PrintTo(MaintenanceDetailModel const& model, std::ostream* out)
{
    *out << "{ " << model.isUnderMaintenance << ", \"" << model.underMaintenanceMessage << "\", \""
         << model.underMaintenanceTitle << "\" }";
}

}

using namespace plenwick;

namespace {

// Takes the title before the message, whereas the braced models below put the message before the
// title. Both are strings, so a swapped pair would still compile.
Dict maintenanceRoot(bool on, std::string const& title, std::string const& message)
{
    // The Android flag is set to the opposite of the iOS one. With on = true the root holds true
    // for iOS and false for Android, so code that read the wrong key would get the wrong answer
    // and fail.
    return Dict { { "is_under_maintenance_iOS", on }, { "under_maintenance_title", title },
        { "under_maintenance_message", message }, { "is_under_maintenance_android", !on } };
}

TEST(MaintenanceDetailModel, onlyABooleanTrueSetsTheFlag)
{
    // Each case pairs a root with the model it must give; the first field only labels the failure.
    struct Case {
        char const* why;
        Dict root;
        MaintenanceDetailModel model;
    };
    // Each key is read by itself: a missing value, or one of the wrong type, leaves that field at
    // its default and the others still count. So the text "true" and the number 1 both leave the
    // flag unset, while a title without a message still arrives beside an empty message. A bare {}
    // stands for the default model.
    Case const cases[] = {
        { "all three", maintenanceRoot(true, "Upgrade", "Back at 6"), { true, "Back at 6", "Upgrade" } },
        { "flag clear", maintenanceRoot(false, "Upgrade", "Back at 6"), { false, "Back at 6", "Upgrade" } },
        { "the flag as text", Dict { { "is_under_maintenance_iOS", "true" } }, {} },
        { "the flag as a number", Dict { { "is_under_maintenance_iOS", 1 } }, {} },
        { "title without a message", Dict { { "is_under_maintenance_iOS", true }, { "under_maintenance_title", "Upgrade" } },
            { true, "", "Upgrade" } },
        { "texts of other types", Dict { { "under_maintenance_title", 5 }, { "under_maintenance_message", Dict::array() } }, {} },
        { "an empty root", Dict::object(), {} },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(MaintenanceDetailModel::fromDict(&c.root), c.model);
    }
    // A null pointer is accepted as input and gives the same default model as an empty root.
    EXPECT_EQ(MaintenanceDetailModel::fromDict(nullptr), MaintenanceDetailModel {});
}

// A test first sets the device up with launch() and, where needed, signInToTheTabs(), then sends
// roots with publish() and looks at the window through page() or signedOutScreen(). GoogleTest
// builds a new fixture, and so a new shell, for each test.
class MaintenanceSwitchTest : public ::testing::Test {
protected:
    // The handler is in place before a test launches anything, so requests sent during start-up
    // already find an answer. A test may put its own handler here later, as the one on the local
    // logout does.
    MaintenanceSwitchTest()
    {
        // The sign-in screens' own requests (pictures, version) fail quietly enough here.
        shell.handler = [](net::FakeTransport::Recorded const&) { return net::FakeReply::json("{}", 500); };
    }

    /// Launches a device that completed onboarding, signed out unless said otherwise.
    void launch(bool pin, std::string const& appState = "loggedOut")
    {
        // The saved states go in before the launch because the start-up chooses its first screen
        // from them; without the onboarding state it would show the tutorial.
        ZORVUserDefault::saveOnBoardingState();
        ZORVUserDefault::saveAppState(appState);
        if (pin)
            ZORVUserDefault::savePinState();
        ui::Application::shared().launch();
        // Lets the work queued by the launch finish, so callers find the first screen settled.
        shell.clock.runUntilIdle();
    }

    /// The investor in the tabbed area, with the chat presented over it.
    void signInToTheTabs()
    {
        // State and tokens are stored first, then the signed-in hierarchy is put together by hand,
        // which spares the tests a walk through the sign-in screens. T1 is the access token they
        // later look for to tell whether the investor is still signed in.
        ZORVUserDefault::saveAppState("sessionActive");
        shell.signIn("T1", "R1");
        app().baseNavController = std::make_shared<BaseNavigationViewController>();
        // The tab bar controller is the only one on the stack, so front() on this stack finds it
        // later.
        app().baseNavController->setViewControllers({ std::make_shared<TabBarViewController>() }, false);
        auto drawer = std::make_shared<services::SideMenuController>(app().baseNavController, nullptr);
        app().drawerController = drawer;
        app().window->setRootViewController(drawer);
        shell.clock.runUntilIdle();
        // The chat is presented from the drawer once the drawer is the window's root and has
        // settled, so the window has both a root and a screen above it to lose.
        drawer->present(instantiate<ChatViewController>(AppStoryboard::loginAndRegistration), false);
        shell.clock.runUntilIdle();
    }

    // Sends the root to the database's observers and then runs the clock until idle, so the checks
    // that follow see the window as the event left it.
    void publish(Dict const& root)
    {
        shell.database->publish(root);
        shell.clock.runUntilIdle();
    }

    AppDelegate& app() { return *shell.delegate; }
    ui::Window& window() { return *app().window; }

    // Looks at the window's root alone, so null means that some other controller is the root, not
    // that the page is merely covered.
    MaintenanceViewController* page() { return dynamic_cast<MaintenanceViewController*>(window().rootViewController()); }

    /// The screen at the root of the drawer's stack, when a drawer is the root.
    ui::ViewController* signedOutScreen()
    {
        // Each step may come up empty: the root is no drawer, the drawer's main controller is no
        // navigation stack, or the stack holds nothing. All of them give null, and a dynamic_cast
        // of that null in a test fails its check.
        auto* drawer = dynamic_cast<services::SideMenuController*>(window().rootViewController());
        auto* stack = drawer ? dynamic_cast<ui::NavigationController*>(drawer->mainViewController()) : nullptr;
        return stack && !stack->viewControllers().empty() ? stack->viewControllers().front().get() : nullptr;
    }

    test::AppShellEnvironment shell;
};

TEST_F(MaintenanceSwitchTest, theFlagReplacesWhateverIsShownAtOnceWithoutAnimation)
{
    launch(/*pin=*/true);
    signInToTheTabs();
    ui::testing::Driver driver(window());
    // Without the chat on screen beforehand, the later check that nothing is presented above the
    // page would prove nothing.
    ASSERT_NE(driver.visible<ChatViewController>(), nullptr);
    // Counted after the launch and the sign-in, so that only a transition caused by the
    // maintenance events can change the number.
    auto transitions = window().transitions().size();

    publish(maintenanceRoot(true, "Scheduled maintenance", "We will be back by 6 PM."));
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(driver.topViewController(), page()) << "nothing presented above it";
    EXPECT_EQ(page()->titleLabel->text(), "Scheduled maintenance");
    EXPECT_EQ(page()->meesageLabel->text(), "We will be back by 6 PM.");
    EXPECT_TRUE(driver.isTextShown("We will be back by 6 PM."));
    EXPECT_FALSE(driver.isTextShown("Live Chat"));
    EXPECT_EQ(window().transitions().size(), transitions) << "no animation";
    // Throwing the switch keeps the investor's token; the tokens are reset only when the flag is
    // cleared.
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), "T1");

    // A new text while the page is up: a new page with it; a missing message leaves it empty.
    auto* first = page();
    publish(Dict { { "is_under_maintenance_iOS", true }, { "under_maintenance_title", "Running late" } });
    ASSERT_NE(page(), nullptr);
    EXPECT_NE(page(), first);
    EXPECT_EQ(page()->titleLabel->text(), "Running late");
    EXPECT_EQ(page()->meesageLabel->text(), "");
    EXPECT_EQ(window().transitions().size(), transitions);
}

TEST_F(MaintenanceSwitchTest, theFloatingButtonLeavesWithTheTabs)
{
    launch(/*pin=*/true);
    signInToTheTabs();
    // Weak pointers, because a shared one held by the test would itself keep the controller and
    // the button alive and the expiry checks below could not pass.
    std::weak_ptr<ui::ViewController> tabs = app().baseNavController->viewControllers().front();
    std::weak_ptr<services::FloatingActionButton> fab = dynamic_cast<TabBarViewController&>(*tabs.lock()).fab;
    ASSERT_FALSE(fab.expired());
    // The button is a subview of the window and not of the tab bar's view, so replacing the root
    // controller does not by itself take it off the screen.
    ASSERT_EQ(fab.lock()->superview(), &window());

    shell.database->publish(maintenanceRoot(true, "Scheduled maintenance", "Back soon"));
    shell.clock.runUntilIdle();
    ASSERT_NE(page(), nullptr);
    // At this point the button may still be alive as long as it is detached; only after the next
    // run of the clock must it be gone altogether.
    EXPECT_TRUE(fab.expired() || fab.lock()->superview() == nullptr) << "off the window at once";
    EXPECT_TRUE(test::floatingButtons(window()).empty());
    EXPECT_EQ(app().baseNavController, nullptr);
    EXPECT_EQ(app().drawerController, nullptr) << "the drawer that held the signed-in stack goes too";
    shell.clock.runUntilIdle();
    EXPECT_TRUE(tabs.expired()) << "the tab bar controller and its button are released";
    EXPECT_TRUE(fab.expired());

    // A local logout under maintenance, and the flag cleared: still no button anywhere.
    app().logOutFromApp();
    publish(maintenanceRoot(false, "", ""));
    EXPECT_NE(dynamic_cast<ValidatePinViewController*>(signedOutScreen()), nullptr);
    EXPECT_TRUE(test::floatingButtons(window()).empty());
}

TEST_F(MaintenanceSwitchTest, clearingTheFlagShowsThePinCheckOrTheLoginWithTheTokensReset)
{
    // Both passes share one fixture, so each has to undo at its end what would mislead the next.
    for (bool pin : { true, false }) {
        SCOPED_TRACE(pin ? "with PIN" : "without PIN");
        shell.clock.runUntilIdle();
        launch(pin);
        signInToTheTabs();
        publish(maintenanceRoot(true, "Scheduled maintenance", "Back soon"));
        ASSERT_NE(page(), nullptr);

        // The texts stay the same and only the flag changes, so the flag alone must bring the
        // signed-out screen back.
        publish(maintenanceRoot(false, "Scheduled maintenance", "Back soon"));
        EXPECT_EQ(page(), nullptr);
        if (pin)
            EXPECT_NE(dynamic_cast<ValidatePinViewController*>(signedOutScreen()), nullptr);
        else
            EXPECT_NE(dynamic_cast<LandingViewController*>(signedOutScreen()), nullptr);
        // The investor's T1 has given way to the client credential, and the token type goes with
        // it, since the two are used together.
        EXPECT_EQ(ZORVUserDefault::getAccessToken(), ZORVUserDefault::clientCredential());
        EXPECT_EQ(ZORVUserDefault::getTokenType(), "Basic");

        app().window.reset(); // the next launch makes its own
        // launch() can set the PIN state but does not clear it. Left in place, the first pass's
        // PIN would make the second pass show the PIN check where the landing screen is expected.
        ZORVUserDefault::deletePinState();
    }
}

TEST_F(MaintenanceSwitchTest, valueEventsWithTheFlagClearLeaveTheAppAsItIs)
{
    launch(/*pin=*/true);
    auto transitions = window().transitions().size();
    // The pointer is kept, not just the type, so a root rebuilt as the same kind of screen would
    // also fail the comparison.
    auto* launched = window().rootViewController();
    publish(Dict::object()); // the first delivery after launch
    EXPECT_EQ(window().rootViewController(), launched) << "the start-up's choice stands";

    // Signing in replaces the root, so the pointer and the transition count have to be taken
    // afresh after it.
    signInToTheTabs();
    auto* signedIn = window().rootViewController();
    transitions = window().transitions().size();
    // Prepared in advance, before the switch is thrown; and roots that hold no flag at all.
    Dict const roots[] = {
        maintenanceRoot(false, "Maintenance on Sunday", "From 2 to 4 AM."),
        Dict { { "is_under_maintenance_iOS", "true" } },
        Dict(),
        Dict::array({ true }),
        Dict("maintenance"),
    };
    // The roots arrive one after another at the same signed-in window, with no reset between them,
    // so no event may leave a change behind for the next.
    for (auto const& root : roots) {
        SCOPED_TRACE(root.dump());
        publish(root);
        EXPECT_EQ(window().rootViewController(), signedIn);
        EXPECT_EQ(window().transitions().size(), transitions);
        EXPECT_EQ(ZORVUserDefault::getAccessToken(), "T1") << "nobody is signed out";
        EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");
    }
}

TEST_F(MaintenanceSwitchTest, aLocalLogoutMeanwhileDoesNotReachPastThePage)
{
    // Ended while signed in: the launch sends the server logout, whose reply logs out locally.
    shell.signIn("T1", "R1");
    auto logoutReply = net::FakeReply::json(R"({"status":true,"message":"Logged out"})");
    // The delay holds the logout reply back until the clock is advanced, which gives the
    // maintenance page time to go up first.
    logoutReply.delay = 1;
    // Only the logout request succeeds; other requests get the same 500 as in the fixture's
    // constructor.
    shell.handler = [logoutReply](net::FakeTransport::Recorded const& request) {
        return request.url.ends_with("/logout") ? logoutReply : net::FakeReply::json("{}", 500);
    };
    launch(/*pin=*/true, "sessionActive");
    publish(maintenanceRoot(true, "Scheduled maintenance", "Back soon"));
    ASSERT_NE(page(), nullptr);

    // Now the held reply arrives and the local logout runs with the page already at the root. That
    // order is the point of the test: the logout must change the saved state without putting a
    // sign-in screen over the page.
    shell.clock.advance(1);
    EXPECT_EQ(ZORVUserDefault::getAppState(), "loggedOut") << "the logout itself happens";
    EXPECT_NE(page(), nullptr) << "but the page stays";

    publish(maintenanceRoot(false, "", ""));
    EXPECT_NE(dynamic_cast<ValidatePinViewController*>(signedOutScreen()), nullptr);
}

TEST_F(MaintenanceSwitchTest, beforeOnboardingTheTutorialComesBack)
{
    // The fixture's launch() would save the onboarding state, so the application is launched
    // directly to get the tutorial.
    ui::Application::shared().launch();
    shell.clock.runUntilIdle();
    ASSERT_NE(dynamic_cast<TutorialPageViewController*>(window().rootViewController()), nullptr);

    publish(maintenanceRoot(true, "Upgrade", "Soon"));
    ASSERT_NE(page(), nullptr);
    publish(maintenanceRoot(false, "", ""));
    EXPECT_NE(dynamic_cast<TutorialPageViewController*>(window().rootViewController()), nullptr);
    // The tutorial is the window's root itself, without a drawer around it, which is why
    // signedOutScreen() is of no use here.
    EXPECT_EQ(app().drawerController, nullptr);
}

TEST_F(MaintenanceSwitchTest, theDatabaseIsObservedOnceForTheWholeRun)
{
    launch(/*pin=*/false);
    EXPECT_EQ(shell.database->observerCount(), 1u);
    // Configuring again must not add an observer, since two of them would each handle the same
    // value event.
    FirebaseManager::configure();
    EXPECT_EQ(shell.database->observerCount(), 1u);
}

}
