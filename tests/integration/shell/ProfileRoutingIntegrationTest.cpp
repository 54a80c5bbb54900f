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
#include "platform/net/FakeReachability.h"
#include "platform/store/Bundle.h"
#include "platform/store/UserDefaults.h"
#include "platform/ui/Application.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"
#include "tests/support/ManualClockScope.h"
#include "tests/unit/net/RunUntil.h"
#include "tests/unit/store/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace plenwick;

namespace {

constexpr char const* pinnedName = "shell-pinned";

class ProfileRoutingIntegrationTest : public ::testing::Test {
protected:
    ProfileRoutingIntegrationTest()
    {
        ZORVUserDefault::setUserDefault(&defaults);
        previousReachability = net::Reachability::install(std::make_shared<net::FakeReachability>(true));
        ProfileSharedManager::shared().clear();

        auto& bundle = store::Bundle::main();
        Dict settings = bundle.infoDictionary();
        settings["CertificateName"] = pinnedName;
        std::ofstream(folder / "bundle.json") << settings.dump();
        server::StandInServer::Options options;
        options.configPath = folder / "bundle.json";
        options.dataDir = folder / "server";
        stand = std::make_unique<server::StandInServer>(options);
        stand->start();

        previousHost = bundle.string("HostURI");
        previousCertificate = bundle.string("CertificateName");
        bundle.setValue("127.0.0.1:" + std::to_string(stand->port()), "HostURI");
        bundle.setValue(pinnedName, "CertificateName");
        bundle.addResourceDirectory(stand->dataDir());

        ui::Application::shared().reset();
        registerAllStoryboards();
        ui::Application::shared().setDelegate(delegate);
        delegate->window = window;
        window->makeKeyAndVisible();
        ZORVUserDefault::saveOnBoardingState();
    }

    ~ProfileRoutingIntegrationTest() override
    {
        ProfileSharedManager::shared().clear();
        ui::Application::shared().reset();
        delegate.reset();
        clock.runUntilIdle();
        stand->stop();
        auto& bundle = store::Bundle::main();
        bundle.setValue(previousHost ? Dict(*previousHost) : Dict(), "HostURI");
        bundle.setValue(previousCertificate ? Dict(*previousCertificate) : Dict(), "CertificateName");
        net::Reachability::install(previousReachability);
        ZORVUserDefault::setUserDefault(nullptr);
    }

    /// Signs `userId` in (the tokens the second factor would store) and pushes the profile fetch
    /// after the set-PIN screen, as the sign-in does.
    void fetchProfileOf(std::string const& userId)
    {
        auto tokens = stand->tokens().issue(userId).toDict();
        ZORVUserDefault::authenticatedTokens(&tokens);
        ZORVUserDefault::saveAppState("sessionActive");
        stack = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        stack->setNavigationBarHidden(true);
        window->setRootViewController(stack);
        stack->pushViewController(instantiate<FetchProfileInfoViewController>(AppStoryboard::loginAndRegistration), true);
        clock.runUntilIdle();
    }

    bool runUntil(std::function<bool()> done) { return test::runMainQueueUntil(done, 20); }

    test::ManualClockScope clock;
    test::TemporaryFolder folder;
    store::UserDefaults defaults { folder / "defaults" };
    std::shared_ptr<net::Reachability> previousReachability;
    std::unique_ptr<server::StandInServer> stand;
    std::optional<std::string> previousHost;
    std::optional<std::string> previousCertificate;
    std::shared_ptr<AppDelegate> delegate = std::make_shared<AppDelegate>();
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    std::shared_ptr<ui::NavigationController> stack;
    ui::testing::Driver driver { *window };
};

TEST_F(ProfileRoutingIntegrationTest, aReturningInvestorLandsOnTheHomeTabGreetedByName)
{
    fetchProfileOf("demo.investor");
    ASSERT_TRUE(runUntil([&] { return delegate->baseNavController != nullptr; }));
    clock.runUntilIdle();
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
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<FolioCreationViewController*>(stack->topViewController()) != nullptr; }));
    auto* folio = dynamic_cast<FolioCreationViewController*>(stack->topViewController());
    ASSERT_TRUE(folio->folioCreationViewModel && folio->folioCreationViewModel->investorProfileModel);
    EXPECT_EQ(folio->folioCreationViewModel->investorProfileModel->panNumber, "FGHIJ5678K");
    EXPECT_EQ(ZORVUserDefault::gateInvestorName(), "rohan MEHTA ");
    EXPECT_EQ(delegate->baseNavController, nullptr);
}

TEST_F(ProfileRoutingIntegrationTest, aFirstTimeExistingInvestorSeesTheMappedFoliosThenEntersWithNext)
{
    fetchProfileOf("existing.investor");
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<MappedFoliosViewController*>(stack->topViewController()) != nullptr; }));
    auto* mapped = dynamic_cast<MappedFoliosViewController*>(stack->topViewController());
    EXPECT_TRUE(driver.isTextShown("Hi Meera!"));
    ASSERT_TRUE(runUntil([&] { return mapped->dataSource().has_value(); }));
    clock.runUntilIdle();
    EXPECT_EQ(mapped->dataSource()->value().size(), 3u);
    EXPECT_TRUE(driver.isTextShown("4455667788"));
    EXPECT_EQ(ZORVUserDefault::gateInvestorName(), "Meera S Iyer ");

    ASSERT_TRUE(driver.tap("Next"));
    EXPECT_NE(delegate->baseNavController, nullptr);
}

TEST_F(ProfileRoutingIntegrationTest, anInvestorWithoutAProfileIsOfferedRetryAndLogout)
{
    fetchProfileOf("someone.else");
    ASSERT_TRUE(runUntil([&] { return driver.isTextShown("No profile was found for this user ID."); }));
    EXPECT_NE(driver.find("Retry"), nullptr);
    EXPECT_NE(driver.find("logoutButton"), nullptr);
}

}
