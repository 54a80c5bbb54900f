// STPRoutes.cpp - the STP and flex STP flow: a target scheme's limits, save and approve over
// the transaction store.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/SchemeCatalogue.h"
#include "server/StandInServer.h"
#include "server/routes/PlanRoutes.h"
#include "server/routes/TransactionRouteSupport.h"

#include <string>

namespace server {

namespace {

PlanMessages const stpMessages { "stp.json" };

bool allowsSTP(Dict const& scheme)
{
    return openFor(scheme, "stp");
}

/// The member of a target's limits ask and of the approval that names the scheme drawn on.
constexpr char const* stpSourceMember = "sourceSchemeCode";

/// A target's limits; its ask names the source, which it may not be, as the approval holds.
Response targetLimits(StandInServer const& server, Request const& request)
{
    if (intoItsSource(request.params, stpSourceMember, request.param("schemeCode").value_or("")))
        return failure(stpMessages.text(server, "sameScheme"));
    return planLimits(server, request, stpMessages, allowsSTP);
}

}

void addSTPRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto& router = server.router();
    router.add("POST", paths.data("/schemeValidation/stp"),
        server.requireBearer([&server](Request const& request, std::string const&) { return targetLimits(server, request); }));
    router.add("POST", paths.data("/transaction/stp/save"), server.requireBearer(savedOnce(server, "/transaction/stp/save", [&server](Request const& request, std::string const& userId, SaveKeeper const& keep) {
        return savePlan(server, request, userId, stpMessages, keep);
    })));
    router.add("POST", paths.data("/transaction/stp/approve"),
        server.requireBearer(approvedOnce(server, "/transaction/stp/approve", [&server](Request const& request, std::string const& userId) {
            auto kind = request.param("stpType") == std::optional<std::string>("T") ? "flexStp" : "stp";
            return approvePlan(server, request, userId, stpMessages, kind,
                { .sourceKey = stpSourceMember, .targetKey = "targetSchemeCode", .amountByFrequency = true, .typeKey = "stpType" });
        })));
}

}
