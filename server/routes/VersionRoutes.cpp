// VersionRoutes.cpp - the app's configuration: the store's current version per platform.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Control.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/StandInServer.h"

namespace server {

void addVersionRoutes(StandInServer& server)
{
    // Asked before sign-in with the client credential; nothing in it is the investor's.
    server.router().add("GET", server.paths().data("/mobile/config/details"), [&server](Request const&) {
        auto config = server.fixture("config.json");
        if (!config.is_object())
            config = Dict::object();
        if (auto version = server.control().appVersion())
            config["iOS"] = Dict { { "currentVersion", version->first }, { "forceUpdate", version->second } };
        return success(config);
    });
}

}
