// FlexIndexRoutes.cpp - the flex-index plan: the registration limits of a folio's source
// scheme, the save and the registration over the transaction store.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/SchemeCatalogue.h"
#include "server/StandInServer.h"
#include "server/TransactionStore.h"
#include "server/routes/TransactionRouteSupport.h"

#include <cmath>
#include <string>

namespace server {

namespace {

bool isTarget(StandInServer const& server, std::string const& schemeCode)
{
    return !catalogueSchemeOpenFor(server, schemeCode, "flexIndex").empty();
}

/// The source scheme's registration limits in the folio, as texts: the fixture's minimum and
/// multiple, and the catalogue's largest amount for the scheme; none for a scheme without limits
/// there. What the limits route answers and the registration holds to.
Dict flexIndexRules(StandInServer const& server, std::string const& folio, std::string const& schemeCode)
{
    auto rules = flexIndexSourceLimits(server, folio, schemeCode);
    if (auto largest = dict::string(investorScheme(server, schemeCode), "maxAmount"); largest && !rules.empty())
        rules["maxAmount"] = *largest;
    return rules;
}

/// The member of the limits ask and of the registration that names the target.
constexpr char const* targetMember = "targetScheme";

/// What a registration must hold: a target open for flex index other than the source, an amount
/// within the source's limits, a mode, and four tranches with levels (and shares adding up to 100
/// when flexible).
std::optional<std::string> refusal(StandInServer const& server, Dict const& body)
{
    auto folio = dict::string(body, "folioNumber").value_or("");
    auto source = dict::string(body, "sourceScheme").value_or("");
    auto rules = flexIndexRules(server, folio, source);
    if (rules.empty())
        return server.message("flexIndex.json", "noLimits");
    auto target = dict::string(body, targetMember).value_or("");
    if (!isTarget(server, target))
        return server.message("flexIndex.json", "unknownTarget");
    // One folio holds both: the plan would switch units into the scheme they leave.
    if (intoItsSource(body, "sourceScheme", target))
        return server.message("flexIndex.json", "sameScheme");
    // The plan switches the source's free units.
    if (auto nothingFree = nothingFreeRefusal(server, folio, source))
        return nothingFree;
    auto amount = dict::number(body, "amountForRegistration");
    if (!amount || !wholePaise(*amount))
        return server.message("flexIndex.json", "notAnAmount");
    double const minimum = limitFigure(rules, "minAmount").value_or(0);
    double const maximum = limitFigure(rules, "maxAmount").value_or(0);
    double const multiple = std::trunc(limitFigure(rules, "multiples").value_or(1));
    if (*amount < minimum)
        return filledIn(server.message("flexIndex.json", "belowMinimum"), "{amount}", rupees(minimum));
    if (maximum > 0 && *amount > maximum)
        return filledIn(server.message("flexIndex.json", "aboveMaximum"), "{amount}", rupees(maximum));
    if (multiple >= 1 && std::fmod(std::trunc(*amount), multiple) != 0)
        return filledIn(server.message("flexIndex.json", "offMultiple"), "{amount}", rupees(multiple));
    auto mode = dict::string(body, "investmentMode").value_or("");
    auto details = dict::object(body, "switchExecutionDetails");
    double shares = 0;
    for (char const* key : { "firstSwitchExecutionEntry", "secondSwitchExecutionEntry", "thirdSwitchExecutionEntry",
             "fourthSwitchExecutionEntry" }) {
        auto entry = dict::object(details, key);
        if (!dict::number(entry, "sensexLevelForSwitch"))
            return server.message("flexIndex.json", "incomplete");
        shares += std::round(dict::number(entry, "switchPercentage").value_or(0) * 100);
    }
    if ((mode != "F" && mode != "V") || (mode == "V" && shares != 10000))
        return server.message("flexIndex.json", "incomplete");
    return std::nullopt;
}

}

void addFlexIndexRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto& router = server.router();
    router.add("POST", paths.data("/validation/flexIndex"),
        server.requireBearer([&server](Request const& request, std::string const& userId) {
            auto folio = request.param("folioNo").value_or("");
            if (!ownsFolio(server, userId, folio))
                return failure(server.message("flexIndex.json", "unknownFolio"));
            // The target page's ask names its target, which may not be the source asked for.
            if (intoItsSource(request.params, "schemeCode", request.param(targetMember).value_or("")))
                return failure(server.message("flexIndex.json", "sameScheme"));
            auto rules = flexIndexRules(server, folio, request.param("schemeCode").value_or(""));
            if (rules.empty())
                return failure(server.message("flexIndex.json", "noLimits"));
            return success(rules, server.message("flexIndex.json", "success"));
        }));
    router.add("POST", paths.data("/transaction/flex-index/save"),
        server.requireBearer(savedOnce(server, "/transaction/flex-index/save", [&server](Request const& request, std::string const& userId, SaveKeeper const& keep) {
            auto const& body = request.params;
            if (auto folio = dict::string(body, "folioNumber"); folio && !ownsFolio(server, userId, *folio))
                return failure(server.message("flexIndex.json", "unknownFolio"));
            if (alreadySubmitted(server, userId, body))
                return failure(alreadySubmittedMessage);
            auto id = keep(body);
            if (!id)
                return failure(server.message("flexIndex.json", "unknownTransaction"));
            return success(Dict { { "transactionId", *id }, { "trnxActionFlag", true } }, server.message("flexIndex.json", "saved"));
        })));
    router.add("POST", paths.data("/transaction/flex-index/registration"),
        server.requireBearer(approvedOnce(server, "/transaction/flex-index/registration", [&server](Request const& request, std::string const& userId) {
            auto const& body = request.params;
            if (!ownsFolio(server, userId, dict::string(body, "folioNumber").value_or("")))
                return failure(server.message("flexIndex.json", "unknownFolio"));
            if (auto refused = refusal(server, body))
                return failure(*refused);
            auto id = server.transactions().keep(userId, body);
            if (!id)
                return failure(server.message("flexIndex.json", "unknownTransaction"));
            server.transactions().approve(userId, *id);
            return success(Dict { { "data", *id } }, server.message("flexIndex.json", "registered"));
        })));
}

}
