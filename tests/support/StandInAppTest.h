// StandInAppTest.h - the app's settings pointed at a stand-in server of its own, over HTTPS with
// the server's certificate pinned, for the integration tests of the app.
#pragma once

#include "platform/rx/Observable.h"
#include "platform/store/UserDefaults.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/Recorder.h"
#include "tests/support/RunUntil.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace net {
class Reachability;
}

namespace server {
class StandInServer;
}

namespace plenwick {
class AppDelegate;
}

namespace test {

/// Starts the stand-in server in a temporary folder, on the day of the test's clock, points the
/// bundle's host and certificate name at it, and installs a fresh delegate (which owns the pinned
/// session) without launching the app. Everything is put back in TearDown, before the test's own
/// members go.
class StandInAppTest : public ::testing::Test {
protected:
    struct Setup {
        /// The name the server's certificate is pinned under, one per test binary.
        std::string certificateName;
        /// Installs a fake realtime database, so that nothing opens the real event stream.
        bool fakeRealtimeDatabase = false;
        /// Points the bundle's realtime database at the server's event stream, which the app's
        /// launch then opens for real; TearDown closes it before the server stops.
        bool realtimeStream = false;
        bool registerStoryboards = false;
        /// How long the server keeps an idle connection open.
        std::chrono::milliseconds keepAliveTimeout { 2000 };
        /// The server's time for each phase of a connection (a body or reply goes on past it at a
        /// fair rate).
        std::chrono::milliseconds phaseTimeout { 5000 };
    };

    explicit StandInAppTest(Setup setup);
    ~StandInAppTest() override;
    void TearDown() override;

    /// Runs the main queue until `done` holds, for at most 20 seconds of real time.
    bool runUntil(std::function<bool()> done) { return runMainQueueUntil(done, 20); }

    /// The one reply of a request.
    template<class Reply>
    Reply await(rx::Observable<Reply> const& request)
    {
        Recorder<Reply> replies(request);
        EXPECT_TRUE(runMainQueueUntil([&] { return replies.completed(); }, 20));
        EXPECT_EQ(replies.values().size(), 1u);
        return replies.values().empty() ? Reply() : replies.values().front();
    }

    ManualClockScope clock;
    TemporaryFolder folder;
    store::UserDefaults defaults { folder / "defaults" };
    std::shared_ptr<net::Reachability> previousReachability;
    std::unique_ptr<server::StandInServer> stand;
    std::optional<std::string> previousHost;
    std::optional<std::string> previousCertificate;
    std::optional<std::string> previousRealtimeUrl;
    std::shared_ptr<plenwick::AppDelegate> delegate;

private:
    bool fakeRealtimeDatabase_;
    bool realtimeStream_;
};

}
