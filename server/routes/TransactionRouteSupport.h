// TransactionRouteSupport.h - what the transaction flows' routes share: the investor's folios and
// the saving of a request body under its id.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace server {

class StandInServer;

/// Whether the demo investor signed in as `userId` holds the folio.
bool ownsFolio(StandInServer const& server, std::string const& userId, std::string const& folioNumber);

}
