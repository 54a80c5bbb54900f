// The realtime-database client against the stand-in server's event stream, over HTTPS.
#include "platform/services/RealtimeDatabaseClient.h"

#include "platform/services/HostedServices.h"
#include "platform/store/Bundle.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "server/Control.h"
#include "server/StandInServer.h"

#include "tests/support/RunUntil.h"
#include "tests/support/StandInDay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

/// Runs the main queue until `condition` holds; false after `timeout`.
bool waitUntil(std::function<bool()> const& condition, std::chrono::milliseconds timeout = 10s)
{
    return test::runMainQueueUntil(condition, std::chrono::duration<double>(timeout).count());
}

bool flagOf(Dict const& root)
{
    return dict::boolean(root, "is_under_maintenance_iOS").value_or(false);
}

class RealtimeDatabaseIntegration : public ::testing::Test {
protected:
    RealtimeDatabaseIntegration()
        : server({})
    {
        server.start();
    }

    std::unique_ptr<services::RealtimeDatabaseClient> makeClient(bool trusted = true)
    {
        services::RealtimeDatabaseClient::Options options;
        options.url = server.realtimeUrl();
        // The DER copy, as the app's bundle resource holds it.
        if (trusted)
            options.trustedCertificateFile = server.certificateDerPath();
        options.firstRetryDelay = 100ms;
        options.longestRetryDelay = 400ms;
        return std::make_unique<services::RealtimeDatabaseClient>(options);
    }

    server::StandInServer server { test::onTheTestDay({}) };
    std::vector<Dict> seen;
};

}

TEST_F(RealtimeDatabaseIntegration, deliversTheFirstRootAndEachChange)
{
    auto client = makeClient();
    client->observeRoot([&](Dict const& root) { seen.push_back(root); });
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
    EXPECT_FALSE(flagOf(seen[0]));

    server.control().setMaintenance(true, "Scheduled upgrade", "Back by 6 PM");
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
    EXPECT_TRUE(flagOf(seen[1]));
    EXPECT_EQ(dict::string(seen[1], "under_maintenance_title"), "Scheduled upgrade");
    EXPECT_EQ(dict::string(seen[1], "under_maintenance_message"), "Back by 6 PM");

    server.control().setMaintenance(false, "", "");
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 3; }));
    EXPECT_FALSE(flagOf(seen[2]));

    std::vector<Dict> late;
    client->observeRoot([&](Dict const& root) { late.push_back(root); });
    ASSERT_TRUE(waitUntil([&] { return late.size() == 1; })) << "a new observer gets the current root at once";
    EXPECT_EQ(late[0], seen[2]);
}

TEST_F(RealtimeDatabaseIntegration, reconnectsAfterTheServerRestartsWithoutRepeatingAnUnchangedRoot)
{
    auto client = makeClient();
    client->observeRoot([&](Dict const& root) { seen.push_back(root); });
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
    auto port = server.port();

    server.stop();
    std::this_thread::sleep_for(300ms); // a refused attempt or two, so the back-off runs
    server.start();
    EXPECT_EQ(server.port(), port);
    ASSERT_TRUE(waitUntil([&] { return client->connectionCount() == 2; }));
    // The stream sent the same root again on the new connection; a repeat would sign the
    // investor out for nothing, so it is not delivered.
    EXPECT_EQ(seen.size(), 1u);

    server.control().setMaintenance(true, "Down", "Soon back");
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
    EXPECT_TRUE(flagOf(seen[1]));
}

TEST_F(RealtimeDatabaseIntegration, anUntrustedCertificateDeliversNothing)
{
    auto client = makeClient(/*trusted=*/false);
    client->observeRoot([&](Dict const& root) { seen.push_back(root); });
    EXPECT_FALSE(waitUntil([&] { return !seen.empty(); }, 1500ms));
    EXPECT_EQ(client->connectionCount(), 0);
}

TEST_F(RealtimeDatabaseIntegration, theHostedServicesStartFromTheBundleSettings)
{
    // As in the demo: the URL from the settings, and the pinned certificate's resource
    // (found in the server's data folder) trusted.
    store::Bundle bundle(Dict {
                             { "RealtimeDatabaseURL", server.realtimeUrl() },
                             { "CertificateName", "plenwick-server" },
                             { "ResourceDirectories", Dict::array({ server.dataDir() }) },
                         },
                         "/");
    services::RealtimeDatabase::setDatabase(nullptr);
    services::HostedServices::configure(bundle);
    auto database = services::RealtimeDatabase::database();
    ASSERT_TRUE(database);
    database->observeRoot([&](Dict const& root) { seen.push_back(root); });
    EXPECT_TRUE(waitUntil([&] { return seen.size() == 1; }));
    services::RealtimeDatabase::setDatabase(nullptr);
}
