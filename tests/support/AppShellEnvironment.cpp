/*
 * Puts an app shell in place for one test by swapping process-wide hooks (settings store,
 * reachability, database, application delegate) for objects it owns, and takes them out again on
 * destruction. A test queues replies or sets a handler, and the fake transports made by the
 * delegate's factory consult both when a request arrives. As the hooks are global, a second
 * environment alive at the same time would replace the first one's.
 */
#include "tests/support/AppShellEnvironment.h"

#include "platform/json/Dict.h"

namespace test {

AppShellEnvironment::AppShellEnvironment()
    : defaults(std::make_unique<store::UserDefaults>(folder.path().string()))
    , reachability(std::make_shared<net::FakeReachability>(true))
    , database(std::make_shared<services::FakeRealtimeDatabase>())
    , delegate(std::make_shared<plenwick::AppDelegate>())
{
    plenwick::ZORVUserDefault::setUserDefault(defaults.get());
    previousReachability = net::Reachability::install(reachability);
    services::RealtimeDatabase::setDatabase(database);
    ui::Application::shared().reset();
    // Watching from the first test on, as the app's launch has it, whatever runs before.
    services::KeyboardManager::shared().reset();
    plenwick::registerAllStoryboards();
    delegate->transportFactory = [this](net::Configuration const&) {
        auto transport = std::make_shared<net::FakeTransport>();
        transport->setHandler([this](net::FakeTransport::Recorded const& request) {
            // A queued reply wins over the handler: with one queued and a handler set, the first
            // request takes the reply and the second reaches the handler.
            if (!replies.empty()) {
                auto reply = replies.front();
                replies.pop_front();
                return reply;
            }
            if (handler)
                return handler(request);
            return net::FakeReply::failure(net::Error::Kind::Other, "not scripted");
        });
        transports.push_back(transport);
        return transport;
    };
    ui::Application::shared().setDelegate(delegate);
}

AppShellEnvironment::~AppShellEnvironment()
{
    services::ProgressHUD::hide();
    ui::Application::shared().reset();
    delegate.reset();
    // What is still due runs here, while the fake database and the settings store are still
    // installed.
    clock.runUntilIdle();
    services::RealtimeDatabase::setDatabase(nullptr);
    net::Reachability::install(previousReachability);
    services::KeyboardManager::shared().reset();
    services::SideMenuOptions::contentViewScale = 0.96;
    // Members are destroyed after this body, so the global pointer is cleared before the store it
    // points to goes.
    plenwick::ZORVUserDefault::setUserDefault(nullptr);
}

std::vector<net::FakeTransport::Recorded> AppShellEnvironment::requests() const
{
    // Grouped by transport in the order they were made, not by time: if the first sent A and C and
    // the second sent B in between, this gives A, C, B.
    std::vector<net::FakeTransport::Recorded> all;
    for (auto const& transport : transports)
        all.insert(all.end(), transport->requests().begin(), transport->requests().end());
    return all;
}

plenwick::OAuthHandler* AppShellEnvironment::oAuthHandler() const
{
    return delegate->sessionManager ? delegate->sessionManager->oAuthHandler().get() : nullptr;
}

void AppShellEnvironment::signIn(std::string accessToken, std::string refreshToken)
{
    Dict tokens = { { "access_token", accessToken }, { "refresh_token", refreshToken }, { "token_type", "bearer" } };
    plenwick::ZORVUserDefault::authenticatedTokens(&tokens);
}

}
