// PlanRoutes.h - what the systematic-plan routes (STP, DTP) share: the investor fixture's
// folios and schemes, their limits, saves and approvals.
#pragma once

#include "platform/json/DictFwd.h"
#include "server/routes/TransactionRouteSupport.h"

#include <optional>
#include <string>

namespace server {

class StandInServer;
struct Request;
struct Response;

/// The investor fixture's scheme of that code; an empty object when there is none.
Dict planScheme(StandInServer const& server, std::string const& schemeCode);

struct PlanMessages;

/// A plan's limits for the request's "schemeCode": the fixture's "limits" with the scheme's own
/// "schemeLimits", "DIVIDEND" or "GROWTH" from the code's last letter, and the scheme's type. A
/// scheme that is unknown or that `open` refuses is refused.
Response planLimits(StandInServer const& server, Request const& request, PlanMessages const& messages,
    bool (*open)(Dict const& scheme) = nullptr);

/// The messages a plan's save and approval answer with, from its fixture's "messages".
struct PlanMessages {
    std::string fixture;
    std::string text(StandInServer const& server, char const* key) const;
};

/// Save: a folio that is not the user's is refused; `{"transactionId"}` under the id `keep` gives.
Response savePlan(StandInServer& server, Request const& request, std::string const& userId, PlanMessages const& messages,
    SaveKeeper const& keep);
/// Approval: the user's folio and known source and target codes (under the body's keys) are
/// needed; the body is kept and approved, its id the reference under "data".
Response approvePlan(StandInServer& server, Request const& request, std::string const& userId, PlanMessages const& messages,
    char const* sourceKey, char const* targetKey);

}
