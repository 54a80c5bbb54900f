// OAuthHandler.h - the pinned session's token refresher and 503 watcher.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "platform/net/RequestAdapter.h"
#include "platform/net/RequestRetrier.h"

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace net {
class Session;
}

namespace plenwick {

/// The retry hook of the app's pinned session (one per session). A request answered 401 waits
/// here while one token refresh runs, however many requests are waiting; after a good refresh
/// they are sent again, in the order their 401s arrived, carrying the refreshed
/// "Authorization". A failed refresh drops them (they never deliver anything), logs out locally
/// and says "Your session has expired. Please login to continue." for 2.5 s. A 503 shows the
/// maintenance alert. Once the session has been discarded (invalidated), a 401 starts nothing
/// and is left unanswered.
///
/// It is also the session's request adapter: a request whose "Authorization" already met a 401
/// is sent with the stored one instead, so that a replay does not meet 401 again. Other requests
/// go out with the headers they were built with.
class OAuthHandler final : public net::RequestRetrier,
                           public net::RequestAdapter,
                           public DataControllerProtocol,
                           public std::enable_shared_from_this<OAuthHandler> {
public:
    OAuthHandler();
    ~OAuthHandler() override;

    /// Called off the main thread, one failed request at a time.
    void retry(net::Request const& request, net::Response const& response, net::Session& session,
        Completion completion) override;
    /// Called on the main thread before each send.
    void adapt(net::Request& request) override;

    /// Whether a refresh request is in flight.
    bool isRefreshing() const;
    /// How many requests wait for the refresh.
    size_t waitingCount() const;

private:
    struct RefreshedTokens {
        std::optional<std::string> accessToken;
        std::optional<std::string> refreshToken;
        std::optional<std::string> tokenType;
    };

    /// Sends the refresh-token grant over `session` and reports on the main thread.
    void tokens(std::shared_ptr<net::Session> const& session,
        std::function<void(bool succeeded, RefreshedTokens const& tokens)> completion);
    void refreshFinished(bool succeeded, RefreshedTokens const& tokens);

    mutable std::mutex lock_;
    bool isRefreshing_ = false;
    std::vector<Completion> requestsToRetry_;
    // "Authorization" values that met a 401 on this session.
    std::set<std::string> rejectedAuthorizations_;
};

}
