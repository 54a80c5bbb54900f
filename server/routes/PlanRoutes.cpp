#include "server/routes/PlanRoutes.h"

#include "platform/json/Dict.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/TransactionStore.h"
#include "server/routes/TransactionRouteSupport.h"

namespace server {

Dict planScheme(StandInServer const& server, std::string const& schemeCode)
{
    for (auto const& scheme : dict::array(server.fixture("investor.json"), "schemes")) {
        if (dict::string(scheme, "schemeCode") == schemeCode)
            return scheme;
    }
    return Dict::object();
}

Response planLimits(StandInServer const& server, Request const& request, PlanMessages const& messages, bool (*open)(Dict const& scheme))
{
    auto code = request.param("schemeCode").value_or("");
    auto found = planScheme(server, code);
    if (found.empty() || (open && !open(found)))
        return failure(messages.text(server, "unknownScheme"));
    auto fixture = server.fixture(messages.fixture);
    Dict reply = dict::object(fixture, "limits");
    auto const overrides = dict::object(dict::object(fixture, "schemeLimits"), code);
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        reply[it.key()] = it.value();
    reply["investmentOption"] = !code.empty() && code.back() == 'D' ? "DIVIDEND" : "GROWTH";
    reply["schemeType"] = dict::string(found, "schemeType").value_or("");
    return success(reply, messages.text(server, "limits"));
}

std::string PlanMessages::text(StandInServer const& server, char const* key) const
{
    return server.message(fixture, key);
}

Response savePlan(StandInServer& server, Request const& request, std::string const& userId, PlanMessages const& messages,
    SaveKeeper const& keep)
{
    auto folio = dict::string(request.params, "folioNumber");
    if (folio && !ownsFolio(server, userId, *folio))
        return failure(messages.text(server, "unknownFolio"));
    if (alreadySubmitted(server, userId, request.params))
        return failure(alreadySubmittedMessage);
    auto id = keep(request.params);
    if (!id)
        return failure(messages.text(server, "unknownTransaction"));
    return success(Dict { { "transactionId", *id }, { "trnxActionFlag", true } }, messages.text(server, "saved"));
}

Response approvePlan(StandInServer& server, Request const& request, std::string const& userId, PlanMessages const& messages,
    char const* sourceKey, char const* targetKey)
{
    auto const& body = request.params;
    if (!ownsFolio(server, userId, dict::string(body, "folioNumber").value_or("")))
        return failure(messages.text(server, "unknownFolio"));
    if (planScheme(server, dict::string(body, sourceKey).value_or("")).empty())
        return failure(messages.text(server, "noSource"));
    if (planScheme(server, dict::string(body, targetKey).value_or("")).empty())
        return failure(messages.text(server, "noTarget"));
    auto id = server.transactions().keep(userId, body);
    if (!id)
        return failure(messages.text(server, "unknownTransaction"));
    server.transactions().approve(userId, *id);
    return success(Dict { { "data", *id }, { "transactionId", *id } }, messages.text(server, "approved"));
}

}
