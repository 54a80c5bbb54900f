// SWPRoutes.cpp - the SWP flow: a scheme's withdrawal limits, save and approve over the
// transaction store.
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

// Adds three bearer-only endpoints for a withdrawal plan and leaves the work to the shared plan
// functions, which get this file's messages and rules as arguments. Limits are asked through
// planLimits with allowsSWP as the scheme test. Save and approve go through savedOnce and
// approvedOnce, each given the same path as its route.
PlanMessages const swpMessages { "swp.json" };

bool allowsSWP(Dict const& scheme)
{
    return openFor(scheme, "swp");
}

}

void addSWPRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto& router = server.router();
    router.add("POST", paths.data("/schemeValidation/swp"),
        server.requireBearer([&server](Request const& request, std::string const&) { return planLimits(server, request, swpMessages, allowsSWP); }));
    router.add("POST", paths.data("/transaction/swp/save"), server.requireBearer(savedOnce(server, "/transaction/swp/save", [&server](Request const& request, std::string const& userId, SaveKeeper const& keep) {
        return savePlan(server, request, userId, swpMessages, keep);
    })));
    // The bank is checked only for a folio the investor owns; any other folio goes straight on to
    // approvePlan.
    router.add("POST", paths.data("/transaction/swp/approve"),
        server.requireBearer(approvedOnce(server, "/transaction/swp/approve", [&server](Request const& request, std::string const& userId) {
            // A withdrawal pays one of the folio's own banks.
            if (ownsFolio(server, userId, request.param("folioNumber").value_or("")) && !paysToFolioBank(server, userId, request.params))
                return failure(server.message("swp.json", "noBank"));
            // A withdrawal draws on one scheme and pays into none, hence the null targetKey.
            return approvePlan(server, request, userId, swpMessages, "swp",
                { .sourceKey = "schemeCode", .targetKey = nullptr, .amountByFrequency = true, .typeKey = "swpType" });
        })));
}

}
