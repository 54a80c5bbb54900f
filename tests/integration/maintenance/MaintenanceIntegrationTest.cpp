// The operators' switches over real HTTPS against the stand-in server, its certificate pinned:
// the maintenance flag through the realtime database's event stream, and the update check.
#include "app/AppDelegate.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/LoginAndRegistration/View/LandingViewController.h"
#include "app/Modules/Maintenance/View/MaintenanceViewController.h"
#include "app/Modules/UserPin/View/ValidatePinViewController.h"
#include "platform/json/Dict.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/SideMenuController.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "server/Control.h"
#include "server/StandInServer.h"
#include "tests/support/StandInAppTest.h"
#include "tests/support/RunUntil.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Runs the app from its launch, changes the server's state through its control and waits on the
// main queue until the screens follow. The fixture's launch stores the user defaults first, starts
// the app and returns once a root of the stream has been delivered. After that a test sets or
// clears the flag and polls page() for the maintenance page, or reads signedOutScreen() for what
// lies behind it. The update test goes the other way round: it sets the server's version first and
// launches afterwards.
constexpr char const* maintenancePinned = "maintenance-pinned";

class MaintenanceIntegrationTest : public test::StandInAppTest {
protected:
    MaintenanceIntegrationTest()
        : StandInAppTest({ .certificateName = maintenancePinned, .realtimeStream = true, .registerStoryboards = true })
    {
    }

    /// Launches a signed-out device that completed onboarding, and waits for the stream's first
    /// root, which the app has handled by the time the observer added here hears it.
    void launch(bool pin)
    {
        // Stored before the launch so that the app finds them as it starts; with the PIN state
        // saved the tests expect the PIN check, without it the login.
        ZORVUserDefault::saveOnBoardingState();
        ZORVUserDefault::saveAppState("loggedOut");
        if (pin)
            ZORVUserDefault::savePinState();
        ui::Application::shared().launch();
        clock.runUntilIdle();
        auto database = services::RealtimeDatabase::database();
        ASSERT_NE(database, nullptr) << "the launch starts the stream's client";
        // The counter is a member and not a local because the observer stays registered after
        // launch returns; the first test reads it again to notice a later root.
        database->observeRoot([this](Dict const&) { ++delivered; });
        ASSERT_TRUE(test::runMainQueueUntil([this] { return delivered >= 1; }, 20));
    }

    ui::Window& window() { return *delegate->window; }
    // Null while the root is some other screen, so a test can wait on it both for the page to come
    // and for it to go.
    MaintenanceViewController* page() { return dynamic_cast<MaintenanceViewController*>(window().rootViewController()); }

    /// The screen at the root of the drawer's stack, when a drawer is the root.
    ui::ViewController* signedOutScreen()
    {
        // Each cast gives null for another type, so a root that is no drawer, a main controller
        // that is no navigation stack and an empty stack all end in null. The front of the stack
        // is its root, not the screen on top.
        auto* drawer = dynamic_cast<services::SideMenuController*>(window().rootViewController());
        auto* stack = drawer ? dynamic_cast<ui::NavigationController*>(drawer->mainViewController()) : nullptr;
        return stack && !stack->viewControllers().empty() ? stack->viewControllers().front().get() : nullptr;
    }

    int delivered = 0;
};

TEST_F(MaintenanceIntegrationTest, theOperatorsFlagTakesTheAppOutOfServiceAndBack)
{
    launch(/*pin=*/true);
    ASSERT_NE(dynamic_cast<ValidatePinViewController*>(signedOutScreen()), nullptr);
    // Kept as the baseline: the launch accounts for one animated transition, and the count must
    // still be 1 once the page is up.
    auto transitions = window().transitions().size();
    EXPECT_EQ(transitions, 1u) << "the first root of the stream changed nothing";

    stand->control().setMaintenance(true, "Scheduled maintenance", "We will be back by 6 PM.");
    // The wait has to be a fatal assertion, as the lines after it dereference page().
    ASSERT_TRUE(test::runMainQueueUntil([this] { return page() != nullptr; }, 20));
    EXPECT_EQ(page()->titleLabel->text(), "Scheduled maintenance");
    EXPECT_EQ(page()->meesageLabel->text(), "We will be back by 6 PM.");
    ui::testing::Driver driver(window());
    EXPECT_EQ(driver.topViewController(), page());
    EXPECT_TRUE(driver.isTextShown("We will be back by 6 PM."));
    EXPECT_EQ(window().transitions().size(), transitions) << "at once, without animation";

    stand->control().setMaintenance(false, "", "");
    ASSERT_TRUE(test::runMainQueueUntil([this] { return page() == nullptr; }, 20));
    EXPECT_NE(dynamic_cast<ValidatePinViewController*>(signedOutScreen()), nullptr) << "the PIN check again";
    EXPECT_EQ(ZORVUserDefault::getTokenType(), "Basic");

    // A message prepared in advance, with the flag still clear, changes nothing on screen.
    auto* shown = window().rootViewController();
    // Noted before the new root is sent, so the wait below ends on a delivery that comes after
    // this point.
    auto heard = delivered;
    // A copy of the current root with one key changed, so the flag goes back to the server just as
    // it was.
    auto root = stand->control().realtimeRoot();
    root["under_maintenance_message"] = "Maintenance on Sunday from 2 to 4 AM.";
    stand->control().setRealtimeRoot(root);
    ASSERT_TRUE(test::runMainQueueUntil([&] { return delivered > heard; }, 20));
    EXPECT_EQ(window().rootViewController(), shown);
}

TEST_F(MaintenanceIntegrationTest, withoutAPinTheLoginComesBack)
{
    launch(/*pin=*/false);
    stand->control().setMaintenance(true, "Upgrade", "Soon");
    ASSERT_TRUE(test::runMainQueueUntil([this] { return page() != nullptr; }, 20));
    // The texts stay and the flag alone clears, which shows that the flag decides and not the
    // empty texts the first test sends with it.
    stand->control().setMaintenance(false, "Upgrade", "Soon");
    ASSERT_TRUE(test::runMainQueueUntil([this] { return page() == nullptr; }, 20));
    EXPECT_NE(dynamic_cast<LandingViewController*>(signedOutScreen()), nullptr);
}

TEST_F(MaintenanceIntegrationTest, aNewerStoreVersionOnTheServerBringsTheUpdateAlert)
{
    // Set before the launch, so a check made while the app starts already sees 99.0.
    stand->control().setAppVersion("99.0", false);
    launch(/*pin=*/false);
    ui::testing::Driver driver(window());
    ASSERT_TRUE(test::runMainQueueUntil([&] { return driver.alert() != nullptr; }, 20));
    // Compared exactly, leading space included; the comparison of the action titles below covers
    // their order and number too.
    EXPECT_EQ(driver.alert()->title(), " Update Available");
    EXPECT_EQ(driver.alertActionTitles(), (std::vector<std::string> { "Update", "Next Time", "Skip This Version" }));
}

}
