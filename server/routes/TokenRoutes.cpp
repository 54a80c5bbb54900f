// TokenRoutes.cpp - the token endpoint: the refresh grant built in, the others added by features.
#include "server/routes/ServerRoutes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Router.h"
#include "server/TokenStore.h"

namespace server {

void TokenGrants::add(std::string grantType, Handler handler)
{
    // One mutex guards both add and find, so a grant can be registered while a request looks
    // another up. Adding a grant type again replaces its earlier handler.
    std::lock_guard lock(mutex_);
    handlers_[std::move(grantType)] = std::move(handler);
}

TokenGrants::Handler TokenGrants::find(std::string const& grantType) const
{
    std::lock_guard lock(mutex_);
    auto found = handlers_.find(grantType);
    // Returned by value, so the caller runs the handler after the lock is released; an unknown
    // type gives an empty Handler, which the token route tests for.
    return found != handlers_.end() ? found->second : Handler();
}

void addTokenRoute(Router& router, ApiPaths const& paths, TokenStore& tokens, TokenGrants const& grants)
{
    // Both stores are captured by reference and must outlive the router's handler.
    router.add("POST", paths.token("/oauth/token"), [&tokens, &grants](Request const& request) {
        if (!tokens.hasClientCredential(request))
            return Response::json(401, Dict { { "error", "unauthorized" }, { "error_description", "Bad client credentials" } });
        auto grantType = request.param("grant_type").value_or("");
        // Answered before the lookup in grants, so a handler added under "refresh_token" would not
        // be reached here.
        if (grantType == "refresh_token") {
            auto refreshed = tokens.refresh(request.param("refresh_token").value_or(""));
            if (!refreshed)
                return Response::json(400, Dict { { "error", "invalid_grant" }, { "error_description", "Invalid refresh token" } });
            return Response::json(200, refreshed->toDict());
        }
        auto grant = grants.find(grantType);
        if (!grant)
            return Response::json(400, Dict { { "error", "unsupported_grant_type" }, { "error_description", "Unsupported grant type: " + grantType } });
        return grant(request);
    });
}

}
