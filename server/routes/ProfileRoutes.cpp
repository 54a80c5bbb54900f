// ProfileRoutes.cpp - the signed-in investor's profile and the folios mapped to the user ID, from
// the user store (a returning investor, first-time new and existing investors, and whoever registered).
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/UserStore.h"
#include "server/routes/ServerRoutes.h"

namespace server {

namespace {

std::string profileMessage(StandInServer const& server, char const* key)
{
    return server.message("profiles.json", key);
}

}

void addProfileRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    server.router().add("POST", paths.data("/profile"),
        server.requireBearer([&server](Request const&, std::string const& userId) {
            auto user = server.users().find(userId);
            if (!user || user->profile.empty())
                return failure(profileMessage(server, "notFound"));
            return success(user->profile, profileMessage(server, "message"));
        }));
    // The mapped folios' list is what a first sign-in shows before the tabbed area (its Next
    // opens the tabs without a request), and the profile's folio list within it: the first
    // sign-in ends with the next request the investor makes from the tabbed area.
    server.router().add("GET", paths.data("/folio/getInvestorFolioMap"),
        server.requireBearer([&server](Request const&, std::string const& userId) {
            auto user = server.users().find(userId);
            if (!user)
                return failure(profileMessage(server, "notFound"));
            server.users().update(userId, [](User& investor) {
                investor.mappedFoliosShown = dict::boolean(investor.profile, "firstTimeLogin").value_or(true);
            });
            return success(Dict { { "folioMap", user->folioMap } }, profileMessage(server, "foliosMessage"));
        }));
    // For tests and the demo: the user's next sign-in is the first again (or not).
    server.controlRouter().add("POST", std::string(controlPrefix) + "firstSignIn", [&server](Request const& request) {
        bool found = server.users().setFirstSignIn(request.param("userId").value_or(""),
            dict::boolean(request.params, "first").value_or(true));
        return Response::json(found ? 200 : 404, Dict { { "status", found }, { "message", found ? "set" : "no such user" } });
    });
}

}
