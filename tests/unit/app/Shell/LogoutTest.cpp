// Logout from a screen: the confirmation, the server logout under the progress overlay, and the
// local logout whatever the server said.
#include "app/Shell/Logout.h"

#include "app/Helper/ToastMessage.h"
#include "app/Modules/LeftMenu/DataController/LogoutDataController.h"
#include "app/Modules/LeftMenu/ViewModel/LogoutViewModel.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ProfileSharedManager.h"
#include "app/Modules/NavigationController/View/LoginNavigationController.h"
#include "app/Modules/UserPin/View/ValidatePinViewController.h"
#include "platform/json/Dict.h"
#include "platform/rx/DisposeBag.h"
#include "platform/services/SideMenuController.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "tests/support/Recorder.h"
#include "tests/support/AppShellEnvironment.h"

#include <gtest/gtest.h>

namespace plenwick {

/// A screen that offers Logout, as the side menu and the PIN screens do.
class LogoutScreen : public ui::ViewController, public Logout, public ToastMessage {
public:
    // The screen owns the bag and lends it to Logout by reference, so whatever the logout keeps
    // there lasts as long as the screen does.
    rx::DisposeBag disposeBag;

protected:
    rx::DisposeBag& logoutDisposeBag() override { return disposeBag; }
};

}

using namespace plenwick;

namespace {

// Each test starts signed in with token OLD and the plain screen as the window's root. The driver
// and the delegate share one window, so the tests tap and read the same alerts and root that the
// logout changes.
class LogoutTest : public ::testing::Test {
protected:
    LogoutTest()
    {
        ZORVUserDefault::saveOnBoardingState();
        ZORVUserDefault::saveAppState("sessionActive");
        ZORVUserDefault::saveInvestorName("Asha");
        shell.signIn("OLD", "R1");
        shell.delegate->window = window;
        shell.delegate->window->setRootViewController(screen);
        shell.delegate->window->makeKeyAndVisible();
        shell.clock.runUntilIdle();
    }

    bool signedOut() const { return ZORVUserDefault::getAppState() == "loggedOut"; }

    // Gives what the drawer shows when the root is a side menu, or null for another root, so an
    // assertion on the result fails instead of dereferencing the wrong type.
    ui::ViewController* mainOfRoot() const
    {
        auto* drawer = dynamic_cast<services::SideMenuController*>(shell.delegate->window->rootViewController());
        return drawer ? drawer->mainViewController() : nullptr;
    }

    test::AppShellEnvironment shell;
    std::shared_ptr<LogoutScreen> screen = std::make_shared<LogoutScreen>();
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
    // Built from the window above it, so it must stay declared after it: members are initialised
    // in declaration order.
    ui::testing::Driver driver { *window };
};

TEST_F(LogoutTest, asksFirstAndNoChangesNothing)
{
    screen->logout();
    shell.clock.runUntilIdle();
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "Logout");
    EXPECT_EQ(driver.alert()->message(), "Are you sure you want to logout?");
    EXPECT_EQ(driver.alertActionTitles(), (std::vector<std::string> { "YES", "NO" }));
    EXPECT_EQ(driver.alert()->actionWithTitle("NO")->style(), ui::AlertActionStyle::Cancel);

    ASSERT_TRUE(driver.tapAlertAction("NO"));
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_TRUE(shell.requests().empty());
    EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");
    EXPECT_EQ(shell.delegate->window->rootViewController(), screen.get());
}

TEST_F(LogoutTest, yesSendsTheServerLogoutUnderTheOverlayThenLogsOutWhateverTheReply)
{
    struct Case {
        char const* why;
        net::FakeReply reply;
    };
    Case const cases[] = {
        { "logout accepted", net::FakeReply::json(R"({"status":true,"message":"Logged out"})") },
        { "logout refused", net::FakeReply::json(R"({"status":false,"message":"No session"})") },
        { "server error", net::FakeReply::json("", 500) },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // The round before ended logged out. Without this reset signedOut() would hold from the
        // start, and the wait below would no longer prove that this reply led to a logout.
        ZORVUserDefault::saveAppState("sessionActive");
        // With no PIN saved the logout ends on the login stack; the test without a connection
        // saves one and ends on the PIN check.
        ZORVUserDefault::deletePinState();
        shell.signIn("OLD", "R1");
        shell.delegate->window->setRootViewController(screen);
        shell.clock.runUntilIdle();
        // Requests pile up over the rounds, so the check is on one more than before, not on a
        // total.
        auto sentBefore = shell.requests().size();
        auto reply = c.reply;
        // Holds the reply back for one second of the test clock, leaving a gap in which the
        // overlay and the request can be checked before advance(1) lets the reply in.
        reply.delay = 1;
        shell.replies.push_back(reply);

        screen->logout();
        shell.clock.runUntilIdle();
        ASSERT_TRUE(driver.tapAlertAction("YES"));
        EXPECT_TRUE(services::ProgressHUD::isVisible());
        auto sent = shell.requests();
        ASSERT_EQ(sent.size(), sentBefore + 1);
        EXPECT_EQ(sent.back().url, "https://localhost:8443/api/v1/logout");
        // The server call still carries the investor's own token, so it has to be built before the
        // local logout puts the client credential in its place, as checked at the end of the
        // round.
        EXPECT_EQ(sent.back().headers.value("Authorization"), "bearer OLD");
        EXPECT_EQ(dict::parse(sent.back().body), (Dict { { "", "" } }));

        shell.clock.advance(1);
        ASSERT_TRUE(shell.runUntil([&] { return signedOut() && !services::ProgressHUD::isVisible(); }));
        shell.clock.runUntilIdle();
        EXPECT_NE(dynamic_cast<LoginNavigationController*>(mainOfRoot()), nullptr);
        EXPECT_EQ(ZORVUserDefault::getAccessToken(), ZORVUserDefault::clientCredential());
        EXPECT_EQ(ZORVUserDefault::gateInvestorName(), "");
    }
}

TEST_F(LogoutTest, withoutAConnectionTheDeviceStillLogsOutToItsPinCheck)
{
    shell.reachability->setReachable(false);
    ZORVUserDefault::savePinState();
    // Filled first, so that finding it empty at the end shows the logout cleared it. The manager
    // is shared, and a profile left there would outlast the session.
    ProfileSharedManager::shared().profileInvestorViewModel = InvestorProfileViewModel(InvestorProfileModel {});
    screen->logout();
    shell.clock.runUntilIdle();
    ASSERT_TRUE(driver.tapAlertAction("YES"));
    shell.clock.runUntilIdle();

    EXPECT_TRUE(shell.requests().empty());
    EXPECT_TRUE(signedOut());
    EXPECT_FALSE(services::ProgressHUD::isVisible());
    auto* stack = dynamic_cast<ui::NavigationController*>(mainOfRoot());
    ASSERT_NE(stack, nullptr);
    // The front controller is the stack's root, so no earlier screen lies beneath the PIN check.
    EXPECT_NE(dynamic_cast<ValidatePinViewController*>(stack->viewControllers().front().get()), nullptr);
    EXPECT_EQ(ZORVUserDefault::gateInvestorName(), "Asha") << "the PIN check greets the investor by name";
    EXPECT_FALSE(ProfileSharedManager::shared().profileInvestorViewModel) << "the signed-out investor's profile is forgotten";
}

TEST_F(LogoutTest, viewModelDeliversOneSharedReplyOnTheMainQueue)
{
    shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"Logged out","data":{"a":1}})"));
    // Both recorders bind to this one result. If each binding started its own work, the request
    // count at the end would be 2 instead of 1.
    auto logout = LogoutViewModel().logout(std::make_shared<LogoutDataController>());
    Recorder<LogoutReply> first(logout);
    Recorder<LogoutReply> second(logout);
    EXPECT_TRUE(first.values().empty()) << "delivered on a later turn";
    ASSERT_TRUE(shell.runUntil([&] { return first.completed() && second.completed(); }));
    // The reply's data, {"a":1}, is dropped: only the status and the message reach the bindings.
    EXPECT_EQ(first.values(), (std::vector<LogoutReply> { { true, "Logged out", NoPayload {} } }));
    EXPECT_EQ(second.values(), first.values());
    EXPECT_EQ(shell.requests().size(), 1u) << "one request for both bindings";
}

}
