// The data layer on its own: the request pipeline and a feature's data controller, linked without
// the app's shell, over a data environment of the test's making.
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/DataEnvironment.h"
#include "app/Modules/BaseDataController/SessionManager.h"
#include "app/Modules/Notifications/DataController/NotificationsDataController.h"
#include "platform/json/Dict.h"
#include "platform/net/FakeReachability.h"
#include "platform/net/FakeTransport.h"
#include "platform/net/Session.h"
#include "platform/store/Bundle.h"
#include "platform/store/UserDefaults.h"
#include "platform/ui/Application.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/Recorder.h"
#include "tests/support/RunUntil.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace plenwick;

namespace {

/// What the environment was told, in order.
struct Heard {
    // Each counter is raised by one environment callback, so a test can check both that a callback
    // ran and that it ran only once.
    int unavailable = 0;
    int answered = 0;
    int untrusted = 0;
    int refused = 0;
};

// Installs a fake transport, fake reachability, temporary defaults and a counting environment
// around each test, and puts the shared state back afterwards. Tests queue replies on the
// transport, call the controller and wait with settled before reading the recorder.
class DataLayerTest : public ::testing::Test {
protected:
    DataLayerTest()
        : defaults(folder.path().string())
        , reachability(std::make_shared<net::FakeReachability>(true))
    {
        ui::Application::shared().reset(); // no application delegate at all
        ZORVUserDefault::setUserDefault(&defaults);
        // Installing hands back the object that was there before, which the destructor needs to
        // restore it. The environment below is swapped in the same way.
        previousReachability = net::Reachability::install(reachability);
        // The factory ignores the configuration and returns the fixture's one fake, so whichever
        // session the manager builds, its requests land in the same recorded list.
        manager = SessionManager::make(store::Bundle::main(), [this](net::Configuration const&) { return transport; });
        DataEnvironment environment;
        // Asks the manager at each call and stores no session, so a session dropped by the refusal
        // callback is not kept alive here.
        environment.session = [this] { return manager->session(); };
        environment.serviceUnavailable = [this] { ++heard.unavailable; };
        environment.serverAnswered = [this] { ++heard.answered; };
        environment.untrustedConnection = [this] { ++heard.untrusted; };
        environment.sessionRefused = [this] {
            ++heard.refused;
            manager->finishTasksAndInvalidate(); // as the app's logout drops its session
        };
        previousEnvironment = installDataEnvironment(std::move(environment));
        // Type and access token make up the header the first test expects, "bearer TOKEN".
        Dict tokens = { { "access_token", "TOKEN" }, { "refresh_token", "R1" }, { "token_type", "bearer" } };
        ZORVUserDefault::authenticatedTokens(&tokens);
    }

    ~DataLayerTest() override
    {
        // Goes first because the installed callbacks capture this fixture and must not be
        // reachable once it is gone.
        installDataEnvironment(std::move(previousEnvironment));
        manager->finishTasksAndInvalidate();
        manager.reset();
        // Runs whatever ending the session left in the queue while the members that work may use
        // still exist.
        clock.runUntilIdle();
        net::Reachability::install(previousReachability);
        // The helper holds a plain pointer to the defaults member, so it is cleared before that
        // member is destroyed.
        ZORVUserDefault::setUserDefault(nullptr);
    }

    /// Waits (the session's retry hook runs on another thread) until the reply is in.
    bool settled(Recorder<NotificationsListReply> const& reply)
    {
        return test::runMainQueueUntil([&] { return reply.completed(); });
    }

    test::ManualClockScope clock;
    test::TemporaryFolder folder;
    // Opened on the temporary folder's path, so the folder has to be declared earlier: it is then
    // built first and removed last.
    store::UserDefaults defaults;
    std::shared_ptr<net::FakeReachability> reachability;
    std::shared_ptr<net::Reachability> previousReachability;
    std::shared_ptr<net::FakeTransport> transport = std::make_shared<net::FakeTransport>();
    std::shared_ptr<SessionManager> manager;
    DataEnvironment previousEnvironment;
    Heard heard;
    NotificationsDataController controller;
};

TEST_F(DataLayerTest, aDataControllerGoesOverTheEnvironmentsSessionAndTellsItTheServerAnswered)
{
    transport->enqueue(net::FakeReply::json(R"({"status":true,"message":"OK","data":{"notificationList":[{"title":"T"}]}})"));
    Recorder<NotificationsListReply> reply(controller.notificationsListAPI());
    ASSERT_TRUE(settled(reply));

    ASSERT_EQ(transport->requests().size(), 1u);
    EXPECT_EQ(transport->requests()[0].url, "https://localhost:8443/api/v1/notification/latest");
    EXPECT_EQ(transport->requests()[0].headers.value("Authorization"), "bearer TOKEN");
    ASSERT_EQ(reply.values().size(), 1u);
    EXPECT_TRUE(reply.values()[0].success);
    ASSERT_TRUE(reply.values()[0].payload && reply.values()[0].payload->notificationListModelArray);
    EXPECT_EQ(reply.values()[0].payload->notificationListModelArray->at(0).title, "T");
    EXPECT_EQ(heard.answered, 1);
    // The counters never go down, so a sum of zero proves that all three are zero.
    EXPECT_EQ(heard.unavailable + heard.untrusted + heard.refused, 0);
}

TEST_F(DataLayerTest, anOutageAndAnUntrustedConnectionAreToldToTheEnvironment)
{
    // The counters are not reset between the two halves, so the final zero for answered covers
    // both the 503 and the failed trust check.
    transport->enqueue(net::FakeReply::json(R"({"message":"down"})", 503));
    Recorder<NotificationsListReply> down(controller.notificationsListAPI());
    ASSERT_TRUE(settled(down));
    ASSERT_EQ(down.values().size(), 1u);
    EXPECT_FALSE(down.values()[0].success);
    EXPECT_EQ(heard.unavailable, 1);
    EXPECT_EQ(heard.answered, 0) << "a 503 ends no outage";

    transport->enqueue(net::FakeReply::failure(net::Error::Kind::ServerTrustFailed));
    Recorder<NotificationsListReply> untrusted(controller.notificationsListAPI());
    ASSERT_TRUE(settled(untrusted));
    ASSERT_EQ(untrusted.values().size(), 1u);
    EXPECT_EQ(untrusted.values()[0].message, untrustedConnectionMessage);
    EXPECT_EQ(heard.untrusted, 1);
    EXPECT_EQ(heard.answered, 0);
}

TEST_F(DataLayerTest, aRefusedRefreshEndsTheRequestAndTellsTheEnvironmentOnce)
{
    // Replies are chosen by URL, not queued, so the order in which the two requests and the
    // refresh arrive does not matter. Ordinary calls get a 401, and the attempt to renew the token
    // gets a 400.
    transport->setHandler([](net::FakeTransport::Recorded const& request) {
        if (request.url.ends_with("/oauth/token"))
            return net::FakeReply::json(R"({"error":"invalid_grant"})", 400);
        return net::FakeReply::json(R"({"error":"invalid_token"})", 401);
    });
    Recorder<NotificationsListReply> first(controller.notificationsListAPI());
    // Started before the first is waited for, so both can meet the refusal, yet the environment
    // must hear of it once.
    Recorder<NotificationsListReply> second(controller.notificationsListAPI());
    ASSERT_TRUE(settled(first));
    ASSERT_TRUE(settled(second));

    EXPECT_TRUE(first.values().empty()) << "the sign-in is over: no reply to show";
    EXPECT_TRUE(second.values().empty());
    EXPECT_EQ(heard.refused, 1);
}

TEST_F(DataLayerTest, withoutASessionNothingIsSent)
{
    DataEnvironment bare;
    // The default environment has no session function. The fixture's own is held meanwhile and put
    // back before any assertion can leave the test early.
    auto ours = installDataEnvironment(std::move(bare));
    Recorder<NotificationsListReply> reply(controller.notificationsListAPI());
    installDataEnvironment(std::move(ours));

    // There is no wait here: the failure has to be delivered during the call itself, while the
    // bare environment is still installed.
    ASSERT_EQ(reply.values().size(), 1u);
    EXPECT_FALSE(reply.values()[0].success);
    EXPECT_EQ(reply.values()[0].message, genericFailureMessage);
    EXPECT_TRUE(transport->requests().empty());
}

}
