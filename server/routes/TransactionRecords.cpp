/*
 * Settles on one scheme code by trying four member names in turn, an empty value counting as
 * missing, then takes its name from the catalogue, or from the body when the catalogue has none.
 */
#include "server/routes/TransactionRecords.h"

#include "platform/json/Dict.h"
#include "server/routes/TransactionRouteSupport.h"

namespace server {

std::string schemeCodeOf(Dict const& body)
{
    for (auto const* key : { "schemeCode", "switchOutSchemeCode", "sourceSchemeCode", "sourceScheme" }) {
        if (auto code = dict::string(body, key); code && !code->empty())
            return *code;
    }
    return "";
}

std::string schemeNameOf(StandInServer const& server, Dict const& body)
{
    if (auto name = dict::string(investorScheme(server, schemeCodeOf(body)), "schemeName"))
        return *name;
    return dict::string(body, "schemeName").value_or("");
}

}
