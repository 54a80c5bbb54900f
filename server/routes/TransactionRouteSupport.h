// TransactionRouteSupport.h - what the transaction routes share: the investor's folios and
// dates as the app writes them.
#pragma once

#include "platform/json/DictFwd.h"

#include <chrono>
#include <optional>
#include <string>

namespace server {

class StandInServer;

/// Whether the demo investor signed in as `userId` holds the folio.
bool ownsFolio(StandInServer const& server, std::string const& userId, std::string const& folioNumber);

/// "05-Dec-2026".
std::string dateText(std::chrono::sys_days day);
/// A "dd-MMM-yyyy" date; nothing for any other text.
std::optional<std::chrono::sys_days> parseDate(std::string const& text);

}
