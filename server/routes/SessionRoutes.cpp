// SessionRoutes.cpp - the investor session's end: the logout.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"

#include <algorithm>
#include <cctype>

namespace server {

namespace {

// The access token of an "Authorization: Bearer <token>" header (the scheme in any letter case).
std::optional<std::string> bearerToken(Request const& request)
{
    auto authorization = request.header("Authorization");
    if (!authorization)
        return std::nullopt;
    auto blank = authorization->find(' ');
    if (blank == std::string::npos)
        return std::nullopt;
    auto scheme = authorization->substr(0, blank);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme != "bearer")
        return std::nullopt;
    return authorization->substr(blank + 1);
}

}

void addSessionRoutes(StandInServer& server)
{
    // The app logs out locally whatever the reply, and at launch sends the logout with a token
    // that may have expired meanwhile: so the logout ends the sign-in of any token it knows
    // (the refresh token and its grace too) and answers success either way, rather than a 401
    // that would start a token refresh.
    server.router().add("POST", server.paths().data("/logout"), [&server](Request const& request) {
        if (auto token = bearerToken(request))
            server.tokens().endSession(*token);
        auto reply = server.fixture("logout.json");
        return success(dict::object(reply, "data"), dict::string(reply, "message").value_or("Logged out"));
    });
}

}
