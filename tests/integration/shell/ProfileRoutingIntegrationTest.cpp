// The end of the sign-in over pinned HTTPS against the stand-in server: the profile fetch routes
// each fixture investor (returning, first-time new, first-time existing) and greets them by name.
#include "app/AppDelegate.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/FolioCreation/View/FolioCreationViewController.h"
#include "app/Modules/Home/View/HomeViewController.h"
#include "app/Modules/LoginAndRegistration/View/FetchProfileInfoViewController.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ProfileSharedManager.h"
#include "app/Modules/MappedFolios/View/MappedFoliosViewController.h"
#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/Application.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"
#include "tests/support/StandInAppTest.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Follows the profile fetch from a signed-in state to the screen it picks for the investor.
// fetchProfileOf builds a fresh navigation stack and pushes the fetch screen, and each test then
// polls until the expected outcome appears. Entering the app proper shows in the delegate's
// baseNavController, while the first-time routes and the error stay on the local stack.
// ProfileSharedManager is shared by the whole process, so it is cleared before and after every
// test.
constexpr char const* shellPinned = "shell-pinned";

class ProfileRoutingIntegrationTest : public test::StandInAppTest {
protected:
    ProfileRoutingIntegrationTest()
        : StandInAppTest({ .certificateName = shellPinned, .registerStoryboards = true })
    {
        ProfileSharedManager::shared().clear();
        delegate->window = window;
        window->makeKeyAndVisible();
        ZORVUserDefault::saveOnBoardingState();
    }

    void TearDown() override
    {
        // Cleared before the base tears down, so no profile from this test reaches the next one.
        ProfileSharedManager::shared().clear();
        StandInAppTest::TearDown();
    }

    /// Signs `userId` in (the tokens the second factor would store) and pushes the profile fetch
    /// after the set-PIN screen, as the sign-in does.
    void fetchProfileOf(std::string const& userId)
    {
        // The tokens come directly from the server's store, so the password and OTP steps are
        // skipped but the profile request is still made as this user.
        auto tokens = stand->tokens().issue(userId).toDict();
        ZORVUserDefault::authenticatedTokens(&tokens);
        ZORVUserDefault::saveAppState("sessionActive");
        // A plain controller takes the place of the set-PIN screen under the fetch screen.
        stack = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        stack->setNavigationBarHidden(true);
        window->setRootViewController(stack);
        stack->pushViewController(instantiate<FetchProfileInfoViewController>(AppStoryboard::loginAndRegistration), true);
        // Finishes the push; the server's reply may still be on its way, which is why each test
        // goes on to wait with runUntil.
        clock.runUntilIdle();
    }

    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    // Empty until fetchProfileOf builds it, so that call must come before any use of the stack.
    std::shared_ptr<ui::NavigationController> stack;
    ui::testing::Driver driver { *window };
};

TEST_F(ProfileRoutingIntegrationTest, aReturningInvestorLandsOnTheHomeTabGreetedByName)
{
    fetchProfileOf("demo.investor");
    ASSERT_TRUE(runUntil([&] { return delegate->baseNavController != nullptr; }));
    clock.runUntilIdle();
    // The stored name ends in a space, and the greeting below carries it along unchanged.
    EXPECT_EQ(ZORVUserDefault::gateInvestorName(), "Asha Verma ");
    auto* tabs = dynamic_cast<TabBarViewController*>(delegate->baseNavController->viewControllers().front().get());
    ASSERT_NE(tabs, nullptr);
    auto* homeTab = dynamic_cast<ui::NavigationController*>(tabs->viewControllers().front().get());
    auto* home = dynamic_cast<HomeViewController*>(homeTab->viewControllers().front().get());
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->nameLabel->attributedText());
    EXPECT_EQ(home->nameLabel->attributedText()->string(), "Welcome Asha Verma ");
    EXPECT_EQ(tabs->fab->alpha(), 1.0);
}

TEST_F(ProfileRoutingIntegrationTest, aFirstTimeNewInvestorGoesToFolioCreationWithTheProfile)
{
    fetchProfileOf("new.investor");
    // The cast gives null while another screen is on top, so the wait ends only when folio
    // creation has been reached.
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<FolioCreationViewController*>(stack->topViewController()) != nullptr; }));
    auto* folio = dynamic_cast<FolioCreationViewController*>(stack->topViewController());
    ASSERT_TRUE(folio->folioCreationViewModel && folio->folioCreationViewModel->investorProfileModel);
    EXPECT_EQ(folio->folioCreationViewModel->investorProfileModel->panNumber, "FGHIJ5678K");
    EXPECT_EQ(ZORVUserDefault::gateInvestorName(), "Rohan Mehta ");
    // Still null: a first-time new investor has not been let into the tabs yet.
    EXPECT_EQ(delegate->baseNavController, nullptr);
}

TEST_F(ProfileRoutingIntegrationTest, aFirstTimeExistingInvestorSeesTheMappedFoliosThenEntersWithNext)
{
    fetchProfileOf("existing.investor");
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<MappedFoliosViewController*>(stack->topViewController()) != nullptr; }));
    auto* mapped = dynamic_cast<MappedFoliosViewController*>(stack->topViewController());
    EXPECT_TRUE(driver.isTextShown("Hi Meera!"));
    // A second wait is needed because the screen greets the investor before its folios arrive; the
    // data source stays empty until then.
    ASSERT_TRUE(runUntil([&] { return mapped->dataSource().has_value(); }));
    clock.runUntilIdle();
    EXPECT_EQ(mapped->dataSource()->value().size(), 3u);
    EXPECT_TRUE(driver.isTextShown("4455667788"));
    EXPECT_EQ(ZORVUserDefault::gateInvestorName(), "Meera S Iyer ");

    ASSERT_TRUE(driver.tap("Next"));
    // Next is what enters the app here; for a returning investor the profile fetch does so by
    // itself.
    EXPECT_NE(delegate->baseNavController, nullptr);
}

TEST_F(ProfileRoutingIntegrationTest, anInvestorWithoutAProfileIsOfferedRetryAndLogout)
{
    // The token store issues tokens for this user ID although it has no profile, so the request is
    // authenticated and fails only at the lookup.
    fetchProfileOf("someone.else");
    ASSERT_TRUE(runUntil([&] { return driver.isTextShown("No profile was found for this user ID."); }));
    EXPECT_NE(driver.find("Retry"), nullptr);
    EXPECT_NE(driver.find("logoutButton"), nullptr);
}

}
