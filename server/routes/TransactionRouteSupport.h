// TransactionRouteSupport.h - what the transaction flows' routes share: the investor's folios and
// the saving of a request body under its id.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace server {

class StandInServer;

/// Whether the investor signed in as `userId` holds the folio: one of the demo investor's, or one
/// mapped to the user ID in the user store (such as a folio created in the app).
bool ownsFolio(StandInServer const& server, std::string const& userId, std::string const& folioNumber);

}
