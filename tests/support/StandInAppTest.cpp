/*
 * Runs the app against a server started inside the test, by pointing process-wide settings at it.
 * The constructor swaps in the defaults, reachability, host and certificate name, and installs the
 * delegate last. TearDown() undoes this, app first, then server, then settings; the destructor
 * restores nothing, so an override of TearDown() must call this one.
 */
#include "tests/support/StandInAppTest.h"

#include "app/AppDelegate.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/net/FakeReachability.h"
#include "platform/services/FakeRealtimeDatabase.h"
#include "platform/store/Bundle.h"
#include "platform/ui/Application.h"
#include "server/StandInServer.h"

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace test {

using plenwick::ZORVUserDefault;

StandInAppTest::StandInAppTest(Setup setup)
    : delegate(std::make_shared<plenwick::AppDelegate>())
    , fakeRealtimeDatabase_(setup.fakeRealtimeDatabase)
    , realtimeStream_(setup.realtimeStream)
{
    ZORVUserDefault::setUserDefault(&defaults);
    previousReachability = net::Reachability::install(std::make_shared<net::FakeReachability>(true));
    // The fake wins when both flags are set, though the stream's URL is still redirected further
    // down.
    if (fakeRealtimeDatabase_)
        services::RealtimeDatabase::setDatabase(std::make_shared<services::FakeRealtimeDatabase>());
    else if (realtimeStream_)
        services::RealtimeDatabase::setDatabase(nullptr); // the app's launch makes the real client

    // The server's settings are the app's, with a certificate name of this test's own.
    auto& bundle = store::Bundle::main();
    Dict settings = bundle.infoDictionary();
    settings["CertificateName"] = setup.certificateName;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // server is given its path.
    std::ofstream(folder / "bundle.json") << settings.dump();
    server::StandInServer::Options options;
    options.configPath = folder / "bundle.json";
    options.dataDir = folder / "server";
    options.keepAliveTimeout = setup.keepAliveTimeout;
    // Flooring drops the time of day: 23:59 on the 5th still gives the 5th.
    options.phaseTimeout = setup.phaseTimeout;
    // The server's today is the app's, whose clock the test holds.
    options.today = std::chrono::floor<std::chrono::days>(clock.now());
    stand = std::make_unique<server::StandInServer>(options);
    stand->start();

    // The old values are read before they are overwritten, and the host is set only after start(),
    // when the server's port can be asked for.
    previousHost = bundle.string("HostURI");
    previousCertificate = bundle.string("CertificateName");
    bundle.setValue("127.0.0.1:" + std::to_string(stand->port()), "HostURI");
    bundle.setValue(setup.certificateName, "CertificateName");
    if (realtimeStream_) {
        previousRealtimeUrl = bundle.string("RealtimeDatabaseURL");
        bundle.setValue(stand->realtimeUrl(), "RealtimeDatabaseURL");
    }
    bundle.addResourceDirectory(stand->dataDir());

    ui::Application::shared().reset();
    if (setup.registerStoryboards)
        plenwick::registerAllStoryboards();
    ui::Application::shared().setDelegate(delegate);
}

StandInAppTest::~StandInAppTest() = default;

void StandInAppTest::TearDown()
{
    // The app is reset and this reference to the delegate dropped before the clock runs, so work
    // still queued finishes while the server is up.
    ui::Application::shared().reset();
    delegate.reset();
    clock.runUntilIdle();
    if (realtimeStream_)
        services::RealtimeDatabase::setDatabase(nullptr); // stops the stream's worker
    // Stopped before its missing messages are read, so that the list covers the whole run.
    stand->stop();
    // Whatever the app asked, the server answered in words its fixtures hold.
    EXPECT_EQ(stand->missingMessages(), std::vector<std::string> {}) << "messages missing from the server's fixtures";
    auto& bundle = store::Bundle::main();
    // A key that had no value gets a null Dict, not an empty string.
    bundle.setValue(previousHost ? Dict(*previousHost) : Dict(), "HostURI");
    bundle.setValue(previousCertificate ? Dict(*previousCertificate) : Dict(), "CertificateName");
    if (realtimeStream_)
        bundle.setValue(previousRealtimeUrl ? Dict(*previousRealtimeUrl) : Dict(), "RealtimeDatabaseURL");
    if (fakeRealtimeDatabase_)
        services::RealtimeDatabase::setDatabase(nullptr);
    net::Reachability::install(previousReachability);
    // The global setting points at this fixture's own `defaults`, so it must be cleared before
    // that member is destroyed.
    ZORVUserDefault::setUserDefault(nullptr);
}

}
