// OAuthHandler.h - the pinned session's token refresher and 503 watcher.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "platform/net/RequestAdapter.h"
#include "platform/net/RequestRetrier.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace net {
class Session;
}

namespace plenwick {

/// The retry hook of the app's pinned session (one per session). Each expiry costs one refresh
/// grant, however many requests meet it:
/// - a 401 for a request sent with the "Authorization" stored now waits while one token refresh
///   runs; after a good refresh every waiting request is sent again, in the order the 401s
///   arrived, with the refreshed "Authorization";
/// - a 401 that arrives while the refresh runs waits for it too;
/// - a 401 for a request sent with another "Authorization" than the one stored now (a refresh
///   happened since) is sent again at once with the stored one, and refreshes nothing.
/// A refused refresh ends every waiting request without a reply (its stream completes empty)
/// and tells the data environment once (`sessionRefused`: the app logs out locally and says
/// "Your session has expired. Please login to continue." for 2.5 s). A refresh whose reply was
/// lost after it went out (an unknown outcome) may have been granted, spending the refresh token:
/// the same grant is sent again at once on a fresh connection, up to three times within a few
/// seconds, inside the server's grace for a lost answer, while the waiting requests stay waiting;
/// only a refusal ends the sign-in. A refresh that meets an outage (a 503, or no reply at all, the
/// repeats included) refuses nothing: the sign-in's tokens are stored again, the waiting requests
/// fail without being sent again, a 503 tells the environment (`refreshUnavailable`), and the
/// next 401 refreshes anew. A 401 for a discarded (invalidated)
/// session ends its request without a reply and starts nothing. A 503 on a request tells the
/// environment (`serviceUnavailable`).
///
/// It is also the session's request adapter: a request whose "Authorization" already met a 401
/// is sent with the stored one instead, so that a replay does not meet 401 again. Other requests
/// go out with the headers they were built with. The decisions are taken on the main thread.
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

    /// Whether a refresh request is in flight. Main thread.
    bool isRefreshing() const { return isRefreshing_; }
    /// How many requests wait for the refresh. Main thread.
    size_t waitingCount() const { return requestsToRetry_.size(); }

private:
    struct RefreshedTokens {
        std::optional<std::string> accessToken;
        std::optional<std::string> refreshToken;
        std::optional<std::string> tokenType;
    };

    /// A 401 on the main thread: send again now, wait for the refresh, or end the request.
    void unauthorized(std::weak_ptr<net::Session> const& session, std::string const& authorization,
        Completion completion);
    /// Sends the refresh-token grant over `session` and reports on the main thread.
    void tokens(std::shared_ptr<net::Session> const& session);
    /// Sends `request`, the grant, as try `repeats` + 1 (0: the first), and decides on its reply.
    void sendRefresh(std::shared_ptr<net::Session> const& session, net::Request request, RefreshedTokens const& signedIn,
        int repeats);
    /// Sends the same grant again, on a fresh connection, after the pause of try `repeat`.
    void repeatRefresh(std::weak_ptr<net::Session> const& session, net::Request grant, RefreshedTokens const& signedIn,
        int repeat);
    void refreshFinished(bool succeeded, bool sessionDiscarded, RefreshedTokens const& tokens);
    /// The refresh met an outage (`unavailable`: a 503): `signedIn` are the tokens it replaced.
    void serverUnreachable(bool unavailable, RefreshedTokens const& signedIn);

    /// Repeats of a grant whose reply was lost, and how long each waits for data: the last one
    /// ends well inside the server's 30 s grace.
    static constexpr int maxRefreshRepeats = 3;
    static constexpr double refreshRepeatTimeout = 5;

    bool isRefreshing_ = false;
    std::vector<Completion> requestsToRetry_;
    // "Authorization" values that met a 401 on this session.
    std::set<std::string> rejectedAuthorizations_;
};

}
