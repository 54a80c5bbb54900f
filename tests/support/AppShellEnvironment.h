// AppShellEnvironment.h - the app shell on the manual clock, a fake network and a settings store
// of its own, for one test.
#pragma once

#include "app/AppDelegate.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/BaseDataController/OAuthHandler.h"
#include "app/Modules/BaseDataController/SessionManager.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/net/FakeReachability.h"
#include "platform/net/FakeTransport.h"
#include "platform/services/FakeRealtimeDatabase.h"
#include "platform/services/KeyboardManager.h"
#include "platform/services/ProgressHUD.h"
#include "platform/services/SideMenuController.h"
#include "platform/store/UserDefaults.h"
#include "platform/ui/Application.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/RunUntil.h"
#include "tests/support/TemporaryFolder.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// Installs an AppDelegate as the application's delegate, with every pinned session it makes
/// running over a fresh fake transport that answers from `replies` (in order) or, when that is
/// empty, from `handler`. Requests of all those sessions are kept in `requests()`, in order.
class AppShellEnvironment {
public:
    AppShellEnvironment();
    ~AppShellEnvironment();

    AppShellEnvironment(AppShellEnvironment const&) = delete;
    AppShellEnvironment& operator=(AppShellEnvironment const&) = delete;

    /// Every request sent so far, over every session.
    std::vector<net::FakeTransport::Recorded> requests() const;

    /// The handler of the current pinned session, if one was made.
    plenwick::OAuthHandler* oAuthHandler() const;

    /// Runs the main queue (real time passes for the session's retry thread) until `done`.
    template<class Condition>
    bool runUntil(Condition done)
    {
        return test::runMainQueueUntil(done, 10);
    }

    /// Stores a signed-in token.
    void signIn(std::string accessToken = "OLD", std::string refreshToken = "R1");

    ManualClockScope clock;
    TemporaryFolder folder;
    std::unique_ptr<store::UserDefaults> defaults;
    std::shared_ptr<net::FakeReachability> reachability;
    std::shared_ptr<net::Reachability> previousReachability;
    std::shared_ptr<services::FakeRealtimeDatabase> database;
    std::deque<net::FakeReply> replies;
    std::function<net::FakeReply(net::FakeTransport::Recorded const&)> handler;
    std::vector<std::shared_ptr<net::FakeTransport>> transports;
    std::shared_ptr<plenwick::AppDelegate> delegate;
};

}
