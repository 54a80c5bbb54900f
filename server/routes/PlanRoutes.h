// PlanRoutes.h - what the systematic-plan routes (STP, SWP, DTP) share: the investor fixture's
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

/// A plan's limits for the scheme: the fixture's "limits" with the scheme's own "schemeLimits",
/// "DIVIDEND" or "GROWTH" from the code's last letter, and the scheme's type; none for a scheme
/// that is unknown or that `open` refuses. What the limits route answers and the approval holds to.
std::optional<Dict> planLimitsOf(StandInServer const& server, std::string const& schemeCode, PlanMessages const& messages,
    bool (*open)(Dict const& scheme) = nullptr);
/// The limits route: `planLimitsOf` the request's "schemeCode"; a scheme without them is refused.
Response planLimits(StandInServer const& server, Request const& request, PlanMessages const& messages,
    bool (*open)(Dict const& scheme) = nullptr);

/// The messages a plan's save and approval answer with, from its fixture's "messages".
struct PlanMessages {
    std::string fixture;
    std::string text(StandInServer const& server, char const* key) const;
};

/// What a plan's approval holds it to.
struct PlanShape {
    /// The body's members naming the scheme drawn on and the one it goes to (none: it pays out).
    char const* sourceKey;
    char const* targetKey;
    /// Whether its amount is held to the limits of its frequency: those of the target, or of the
    /// source when it has none, except for a plan of the kind the body's `typeKey` calls "V"
    /// (capital appreciation, which moves no fixed amount).
    bool amountByFrequency = false;
    char const* typeKey = nullptr;
    /// Whether the target may be the source itself: dividends may be reinvested where they are
    /// paid, but units moved into the scheme they leave would move nothing.
    bool targetMayBeSource = false;
};

/// Save: a folio that is not the user's is refused; `{"transactionId"}` under the id `keep` gives.
Response savePlan(StandInServer& server, Request const& request, std::string const& userId, PlanMessages const& messages,
    SaveKeeper const& keep);
/// Approval, refused in the plan's words for: a folio not the user's; a source the folio does not
/// hold, or whose holding the catalogue does not open to `kind` ("stp", "flexStp", "swp", "dtp"),
/// after the store's reason when none of its units are free; a target not open to `kind`, or that
/// is the source unless the shape allows it ("sameScheme"); and, by
/// the shape, an amount that is no finite positive number of whole paise, a frequency the limits
/// do not know, or an amount off its minimum, maximum or multiple. The body is kept and approved,
/// its id the reference under "data".
Response approvePlan(StandInServer& server, Request const& request, std::string const& userId, PlanMessages const& messages,
    std::string const& kind, PlanShape const& shape);

}
