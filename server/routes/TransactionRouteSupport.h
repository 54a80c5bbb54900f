// TransactionRouteSupport.h - what the transaction routes share: the investor's folios, their
// fixtures' messages, and dates as the app writes them.
#pragma once

#include "platform/json/DictFwd.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace server {

class StandInServer;
struct Request;
struct Response;

/// The member of an approve body that carries the key every approve of one review shares.
inline constexpr char const* approvalKeyMember = "idempotencyKey";

using InvestorHandler = std::function<Response(Request const&, std::string const& userId)>;

/// An approve route that takes effect once per intent. An approve repeating an earlier
/// successful one of the investor on this route (the same approval key, or the same saved "id")
/// gets that first answer again and records nothing; a refused approve is not remembered, so a
/// corrected one may follow under the same key.
InvestorHandler approvedOnce(StandInServer& server, std::string route, InvestorHandler approve);

/// Whether the investor signed in as `userId` holds the folio: one of the demo investor's, or one
/// mapped to the user ID in the user store (such as a folio created in the app).
bool ownsFolio(StandInServer const& server, std::string const& userId, std::string const& folioNumber);

/// The free value the demo investor holds in the scheme of the folio; 0 for a folio or scheme
/// not held (or another user).
double freeHoldingValue(StandInServer const& server, std::string const& userId, std::string const& folioNumber,
    std::string const& schemeCode);

/// The demo investor's scheme of this code, or an empty object.
Dict investorScheme(StandInServer const& server, std::string const& schemeCode);
/// The demo investor's folio of that number while `userId` is the demo investor's; else an empty
/// object.
Dict investorFolio(StandInServer const& server, std::string const& userId, std::string const& folioNumber);

/// The text under `key` in a route fixture's "messages"; the key itself when there is none.
std::string fixtureMessage(Dict const& fixture, char const* key);

/// The server's day (UTC).
std::chrono::sys_days today();

/// "05-Dec-2026".
std::string dateText(std::chrono::sys_days day);
/// A "dd-MMM-yyyy" date; nothing for any other text.
std::optional<std::chrono::sys_days> parseDate(std::string const& text);

}
