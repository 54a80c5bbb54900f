// SwitchRoutes.cpp - the switch flow: a scheme's switch limits in a folio, and the save and
// approval of a switch over the transaction store.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/HoldingStore.h"
#include "server/Router.h"
#include "server/SchemeCatalogue.h"
#include "server/StandInServer.h"
#include "server/TransactionStore.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <string>

namespace server {

namespace {

Dict switching(StandInServer const& server)
{
    return server.fixture("switch.json");
}

bool switchEnabled(Dict const& scheme)
{
    return openFor(scheme, "switch");
}

Dict holding(Dict const& folio, std::string const& schemeCode)
{
    for (auto const& holding : dict::array(folio, "holdings")) {
        if (dict::string(holding, "schemeCode") == schemeCode)
            return holding;
    }
    return Dict::object();
}

/// The type's limits in one of the investor's folios, with the scheme's NAV of the day, type and
/// investment option (a code ending in "D" is a dividend plan). The source and the target ask
/// alike: a target the folio does not hold yet has its limits too.
Response limits(StandInServer const& server, std::string const& userId, Request const& request)
{
    auto code = request.param("schemeCode").value_or("");
    auto found = investorScheme(server, code);
    // The NAV is the store's, the one every holding's figures follow from.
    auto nav = server.holdings().nav(code);
    if (found.empty() || !nav)
        return failure(server.message("switch.json", "unknownScheme"));
    if (!switchEnabled(found))
        return failure(server.message("switch.json", "notSwitchable"));
    if (!ownsFolio(server, userId, request.param("folioNo").value_or("")))
        return failure(server.message("switch.json", "unknownFolio"));
    auto type = dict::string(found, "schemeType").value_or("");
    auto fixture = switching(server);
    auto record = dict::object(dict::object(fixture, "limitsByType"), type);
    record["navValue"] = *nav;
    record["schemeType"] = type;
    bool dividend = !code.empty() && code.back() == 'D';
    record["investmentOption"] = dividend ? "DIVIDEND" : "GROWTH";
    if (dividend) {
        bool payoutOnly = false;
        for (auto const& listed : dict::array(fixture, "dividendPayoutOnly"))
            payoutOnly = payoutOnly || (listed.is_string() && listed.get<std::string>() == code);
        record["dividendPayoutApplicable"] = true;
        record["dividendReinvestmentApplicable"] = !payoutOnly;
    }
    return success(record, server.message("switch.json", "limits"));
}

/// What the approval refuses: an unknown folio, a source the folio does not hold or that is not
/// open for switch, a target that is not open for switch or is the source itself, or no value.
std::optional<std::string> switchRefusal(StandInServer const& server, std::string const& userId, Dict const& body)
{
    auto held = investorFolio(server, userId, dict::string(body, "folioNumber").value_or(""));
    if (held.empty())
        return server.message("switch.json", "unknownFolio");
    if (holding(held, dict::string(body, "switchOutSchemeCode").value_or("")).empty())
        return server.message("switch.json", "notHeld");
    if (!switchEnabled(investorScheme(server, dict::string(body, "switchOutSchemeCode").value_or(""))))
        return server.message("switch.json", "notSwitchable");
    auto targetCode = dict::string(body, "switchInSchemeCode").value_or("");
    auto target = investorScheme(server, targetCode);
    if (target.empty() || !switchEnabled(target))
        return server.message("switch.json", "noTarget");
    if (targetCode == dict::string(body, "switchOutSchemeCode"))
        return server.message("switch.json", "sameScheme");
    if (dict::number(body, "amount").value_or(0) <= 0 && dict::number(body, "units").value_or(0) <= 0)
        return server.message("switch.json", "noValue");
    return std::nullopt;
}

}

void addSwitchRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto& router = server.router();
    router.add("POST", paths.data("/schemeValidation/switch"),
        server.requireBearer([&server](Request const& request, std::string const& userId) { return limits(server, userId, request); }));
    router.add("POST", paths.data("/transaction/switch/save"),
        server.requireBearer(savedOnce(server, "/transaction/switch/save", [&server](Request const& request, std::string const& userId, SaveKeeper const& keep) {
            if (investorFolio(server, userId, request.param("folioNumber").value_or("")).empty())
                return failure(server.message("switch.json", "unknownFolio"));
            if (alreadySubmitted(server, userId, request.params))
                return failure(alreadySubmittedMessage);
            auto id = keep(request.params);
            if (!id)
                return failure(server.message("switch.json", "unknownTransaction"));
            return success(Dict { { "transactionId", *id }, { "trnxActionFlag", true } }, server.message("switch.json", "saved"));
        })));
    router.add("POST", paths.data("/transaction/switch/approve"),
        server.requireBearer(approvedOnce(server, "/transaction/switch/approve", [&server](Request const& request, std::string const& userId) {
            if (auto refused = switchRefusal(server, userId, request.params))
                return failure(*refused);
            auto const& body = request.params;
            return approvedTaking(server, dict::string(body, "folioNumber").value_or(""),
                dict::string(body, "switchOutSchemeCode").value_or(""), dict::number(body, "amount").value_or(0),
                dict::number(body, "units").value_or(0), [&] {
                    auto id = server.transactions().keep(userId, body);
                    if (!id)
                        return failure(server.message("switch.json", "unknownTransaction"));
                    server.transactions().approve(userId, *id);
                    return success(Dict { { "data", *id } }, server.message("switch.json", "approved"));
                });
        })));
}

}
