// DTPRoutes.cpp - the DTP flow: a target scheme's DTP properties, save and approve over the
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

// Ties the replies of all three DTP routes to the texts in one fixture.
PlanMessages const dtpMessages { "dtp.json" };

bool isListed(Dict const& list, std::string const& text)
{
    // A value that is not an array counts as an empty list, and items that are not text never
    // match.
    if (!list.is_array())
        return false;
    for (auto const& item : list) {
        if (item.is_string() && item.get<std::string>() == text)
            return true;
    }
    return false;
}

/// Growth or dividend from the code's last letter; closed-ended when the fixture lists it.
Response properties(StandInServer const& server, Request const& request)
{
    auto code = request.param("schemeCode").value_or("");
    auto found = planScheme(server, code);
    // The order matters: an unknown scheme must be refused before openFor looks at what was found.
    if (found.empty())
        return failure(dtpMessages.text(server, "unknownScheme"));
    if (!openFor(found, "dtp"))
        return failure(dtpMessages.text(server, "notEnabled"));
    auto fixture = server.fixture("dtp.json");
    // The pointer reaches into the local fixture, which must therefore stay alive until isListed
    // has run.
    auto const* closedEnded = dict::member(fixture, "closedEnded");
    bool closed = closedEnded && isListed(*closedEnded, code);
    // A code ending in "D", such as "12D", gives "DIVIDEND"; any other ending, a small "d"
    // included, gives "GROWTH". The empty check must come first, because back() on an empty string
    // is undefined.
    Dict reply { { "investmentOption", !code.empty() && code.back() == 'D' ? "DIVIDEND" : "GROWTH" },
        { "endingType", closed ? "CLOSED" : "OPEN" }, { "schemeType", dict::string(found, "schemeType").value_or("") },
        { "dtpEnabled", dict::string(fixture, "dtpEnabled").value_or("Y") },
        { "validationType", dict::string(fixture, "validationType").value_or("DTP") } };
    return success(reply, dtpMessages.text(server, "properties"));
}

}

void addDTPRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto& router = server.router();
    // The handlers hold the server by reference, so it must outlive them. The user id is ignored
    // here because the properties depend on the scheme alone.
    router.add("POST", paths.data("/schemeValidation/dtp"),
        server.requireBearer([&server](Request const& request, std::string const&) { return properties(server, request); }));
    // The path given to savedOnce repeats the route's own, so change both together; the same goes
    // for approvedOnce below.
    router.add("POST", paths.data("/transaction/dtp/save"), server.requireBearer(savedOnce(server, "/transaction/dtp/save", [&server](Request const& request, std::string const& userId, SaveKeeper const& keep) {
        return savePlan(server, request, userId, dtpMessages, keep);
    })));
    router.add("POST", paths.data("/transaction/dtp/approve"),
        server.requireBearer(approvedOnce(server, "/transaction/dtp/approve", [&server](Request const& request, std::string const& userId) {
            // These named members must stay in the order their struct declares them, or the call
            // will not compile.
            return approvePlan(server, request, userId, dtpMessages, "dtp", { .sourceKey = "sourceScheme", .targetKey = "targetScheme", .targetMayBeSource = true });
        })));
}

}
