// STPRoutes.cpp - the STP and flex STP flow: a target scheme's limits, save and approve over
// the transaction store.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/routes/PlanRoutes.h"

#include <string>

namespace server {

namespace {

PlanMessages const messages { "stp.json" };

/// The fixture's limits with the scheme's own overrides; growth or dividend from the code's last
/// letter, the type from the scheme list.
Response limits(StandInServer const& server, Request const& request)
{
    auto code = request.param("schemeCode").value_or("");
    auto found = planScheme(server, code);
    if (found.empty())
        return failure(messages.text(server, "unknownScheme"));
    auto fixture = server.fixture("stp.json");
    Dict reply = dict::object(fixture, "limits");
    auto const overrides = dict::object(dict::object(fixture, "schemeLimits"), code);
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        reply[it.key()] = it.value();
    reply["investmentOption"] = !code.empty() && code.back() == 'D' ? "DIVIDEND" : "GROWTH";
    reply["schemeType"] = dict::string(found, "schemeType").value_or("");
    return success(reply, messages.text(server, "limits"));
}

}

void addSTPRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto& router = server.router();
    router.add("POST", paths.data("/schemeValidation/stp"),
        server.requireBearer([&server](Request const& request, std::string const&) { return limits(server, request); }));
    router.add("POST", paths.data("/transaction/stp/save"), server.requireBearer([&server](Request const& request, std::string const& userId) {
        return savePlan(server, request, userId, messages);
    }));
    router.add("POST", paths.data("/transaction/stp/approve"),
        server.requireBearer([&server](Request const& request, std::string const& userId) {
            return approvePlan(server, request, userId, messages, "sourceSchemeCode", "targetSchemeCode");
        }));
}

}
