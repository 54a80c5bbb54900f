// ServerRoutes.h - the server's own endpoints beside the features': the token endpoint and the
// control endpoint for tests and the demo.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace server {

class Control;
class Router;
class TokenStore;
struct ApiPaths;
struct Request;
struct Response;

/// The grant types features add to the token endpoint ("refresh_token" is built in). Safe from
/// any thread.
class TokenGrants {
public:
    using Handler = std::function<Response(Request const&)>;

    void add(std::string grantType, Handler handler);
    /// The handler of `grantType`, or an empty one.
    Handler find(std::string const& grantType) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, Handler> handlers_;
};

/// "oauth/token" under the token base path: the client credential checked, then the refresh
/// grant or one of `grants`.
void addTokenRoute(Router& router, ApiPaths const& paths, TokenStore& tokens, TokenGrants const& grants);

/// Where the control endpoint's routes start.
inline constexpr char const* controlPrefix = "/__control/";

/// The control endpoint: maintenance switch, realtime root, faults, token expiry, request log,
/// the store's version and the demo OTP.
void addControlRoutes(Router& router, Control& control, TokenStore const& tokens);

}
