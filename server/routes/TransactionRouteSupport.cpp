#include "server/routes/TransactionRouteSupport.h"

#include "platform/json/Dict.h"
#include "server/StandInServer.h"
#include "server/TransactionStore.h"

namespace server {

bool ownsFolio(StandInServer const& server, std::string const& userId, std::string const& folioNumber)
{
    auto investor = server.fixture("investor.json");
    if (dict::string(investor, "userId") != userId)
        return false;
    for (auto const& folio : dict::array(investor, "folios")) {
        if (dict::string(folio, "folioNumber") == folioNumber)
            return true;
    }
    return false;
}


}
