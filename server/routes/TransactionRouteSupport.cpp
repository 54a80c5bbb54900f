#include "server/routes/TransactionRouteSupport.h"

#include "platform/json/Dict.h"
#include "server/StandInServer.h"
#include "server/TransactionStore.h"
#include "server/UserStore.h"

#include <algorithm>

namespace server {

bool ownsFolio(StandInServer const& server, std::string const& userId, std::string const& folioNumber)
{
    auto investor = server.fixture("investor.json");
    if (dict::string(investor, "userId") == userId) {
        for (auto const& folio : dict::array(investor, "folios")) {
            if (dict::string(folio, "folioNumber") == folioNumber)
                return true;
        }
    }
    // A folio created in the app ("/folio/createNewFolio") is mapped in the user store.
    auto user = server.users().find(userId);
    if (!user || folioNumber.empty() || !user->folioMap.is_object())
        return false;
    return std::ranges::any_of(user->folioMap.items(), [&folioNumber](auto const& entry) { return entry.value() == folioNumber; });
}


}
