// SessionRoutes.cpp - the investor session's end: the logout.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"

namespace server {

void addSessionRoutes(StandInServer& server)
{
    // The app logs out locally whatever the reply, and at launch sends the logout with a token
    // that may have expired meanwhile: so the logout ends the sign-in of any token it knows
    // (the refresh token and its grace too) and answers success either way, rather than a 401
    // that would start a token refresh.
    server.router().add("POST", server.paths().data("/logout"), [&server](Request const& request) {
        server.tokens().endSession(request);
        auto reply = server.fixture("logout.json");
        return success(dict::object(reply, "data"), dict::string(reply, "message").value_or("Logged out"));
    });
}

}
