// ProfileRoutes.cpp - the signed-in investor's profile and the folios mapped to the user ID.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/StandInServer.h"

namespace server {

namespace {

// The fixture entry of a user ID: a returning investor, a first-time new investor and a
// first-time existing investor (one whose "firstTimeLogin" is absent).
Dict investorEntry(StandInServer const& server, std::string const& userId)
{
    return dict::object(dict::object(server.fixture("profiles.json"), "investors"), userId);
}

std::string message(StandInServer const& server, char const* key)
{
    return dict::string(server.fixture("profiles.json"), key).value_or(key);
}

}

void addProfileRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    server.router().add("POST", paths.data("/profile"),
        server.requireBearer([&server](Request const&, std::string const& userId) {
            auto entry = investorEntry(server, userId);
            auto const* profile = dict::member(entry, "profile");
            if (!profile || !profile->is_object())
                return failure(message(server, "notFound"));
            return success(*profile, message(server, "message"));
        }));
    server.router().add("GET", paths.data("/folio/getInvestorFolioMap"),
        server.requireBearer([&server](Request const&, std::string const& userId) {
            auto entry = investorEntry(server, userId);
            if (entry.empty())
                return failure(message(server, "notFound"));
            return success(Dict { { "folioMap", dict::object(entry, "folioMap") } }, message(server, "foliosMessage"));
        }));
}

}
