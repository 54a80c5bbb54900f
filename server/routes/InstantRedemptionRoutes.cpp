// InstantRedemptionRoutes.cpp - instant redemption: the eligible folios, each folio's schemes
// and payout banks, and the approval (the save is the redemption's).
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/FolioBankStore.h"
#include "server/HoldingStore.h"
#include "server/Router.h"
#include "server/SchemeCatalogue.h"
#include "server/StandInServer.h"
#include "server/TransactionStore.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace server {

namespace {

Dict instant(StandInServer const& server)
{
    return server.fixture("instantRedemption.json");
}

bool isInvestor(StandInServer const& server, std::string const& userId)
{
    return dict::string(server.fixture("investor.json"), "userId") == userId;
}

/// A holding's instant redemption maximum: the instant limit or the free value if less, in cents
/// rounded down (past the binary error of a value such as 15076.88).
double instantMaximum(StandInServer const& server, Dict const& holding)
{
    double limit = std::strtod(dict::string(instant(server), "instantLimit").value_or("0").c_str(), nullptr);
    return std::max(std::floor(std::min(limit, dict::number(holding, "freeValueAmount").value_or(0)) * 100 + 1e-6) / 100, 0.0);
}

/// The schemes of the folio open for instant redemption: its holdings that are sources of it
/// (their scheme is open to it and they have free units), each with its maximum.
Dict instantSchemes(StandInServer const& server, std::string const& userId, std::string const& folioNumber)
{
    auto schemes = Dict::array();
    for (auto const& holding : dict::array(investorFolio(server, userId, folioNumber), "holdings")) {
        auto code = dict::string(holding, "schemeCode").value_or("");
        if (!holdingOpenFor(investorScheme(server, code), holding, "instantRedemption"))
            continue;
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", instantMaximum(server, holding));
        schemes.push_back(Dict { { "schemeCode", code }, { "schemeName", dict::string(holding, "schemeName").value_or(code) },
            { "schemeType", dict::string(holding, "schemeType").value_or("") }, { "maxAmount", text } });
    }
    return schemes;
}

/// What the approval refuses before the take: a folio or scheme not open for instant redemption,
/// or a payout id that is not an eligible bank of the folio.
std::optional<std::string> instantRedemptionRefusal(StandInServer const& server, std::string const& userId, Dict const& body)
{
    auto folioNumber = dict::string(body, "folioNumber").value_or("");
    if (!ownsFolio(server, userId, folioNumber))
        return server.message("instantRedemption.json", "unknownFolio");
    auto code = dict::string(body, "schemeCode").value_or("");
    if (server.holdings().holding(folioNumber, code).empty() || !openFor(investorScheme(server, code), "instantRedemption"))
        return server.message("instantRedemption.json", "notEligible");
    if (!paysToFolioBank(server, userId, body, true))
        return server.message("instantRedemption.json", "noBank");
    return std::nullopt;
}

/// An amount within the instant limits, judged once the take has found units free: at least
/// 5000, at most the scheme's maximum and the holding's free value.
std::optional<std::string> beyondInstantLimits(StandInServer const& server, Dict const& holding, double amount)
{
    if (amount < 5000)
        return server.message("instantRedemption.json", "minimum");
    if (amount > instantMaximum(server, holding))
        return server.message("instantRedemption.json", "maximum");
    if (amount > dict::number(holding, "freeValueAmount").value_or(0))
        return server.message("instantRedemption.json", "holding");
    return std::nullopt;
}

/// A folio's schemes open for instant redemption and its payout banks.
Dict schemesAndBanks(StandInServer const& server, std::string const& userId, std::string const& folioNumber)
{
    auto banks = Dict::array();
    for (auto const& bank : folioBanks(server, userId, folioNumber))
        banks.push_back(payoutBank(bank));
    return Dict { { "schemeList", instantSchemes(server, userId, folioNumber) }, { "bankList", banks } };
}

}

void addInstantRedemptionRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto& router = server.router();
    router.add("GET", paths.data("/folio/active/instantRedemption"),
        server.requireBearer([&server](Request const&, std::string const& userId) {
            auto folios = isInvestor(server, userId) ? dict::array(instant(server), "folioList") : std::vector<Dict> {};
            auto list = Dict::array();
            for (auto const& folio : folios)
                list.push_back(folio);
            return success(Dict { { "folioList", list } }, server.message("instantRedemption.json", "success"));
        }));
    // Exact paths, so they win over the lookups' "/scheme/*" for these folios.
    for (auto const& folio : dict::array(instant(server), "folioList")) {
        auto folioNumber = dict::string(folio, "folioNumber").value_or("");
        router.add("GET", paths.data("/scheme/" + folioNumber + "/instantRedemption"),
            server.requireBearer([&server, folioNumber](Request const&, std::string const& userId) {
                if (!isInvestor(server, userId))
                    return failure(server.message("instantRedemption.json", "unknownFolio"));
                return success(schemesAndBanks(server, userId, folioNumber), server.message("instantRedemption.json", "success"));
            }));
    }
    router.add("POST", paths.data("/transaction/instant/redemption/approve"),
        server.requireBearer(approvedOnce(server, "/transaction/instant/redemption/approve", [&server](Request const& request, std::string const& userId) {
            if (!isInvestor(server, userId))
                return failure(server.message("instantRedemption.json", "unknownFolio"));
            if (auto refused = instantRedemptionRefusal(server, userId, request.params))
                return failure(*refused);
            auto const& body = request.params;
            auto const folio = dict::string(body, "folioNumber").value_or("");
            auto const code = dict::string(body, "schemeCode").value_or("");
            double const amount = dict::number(body, "amount").value_or(0);
            auto const holding = server.holdings().holding(folio, code);
            // By amount only: the limits bound the amount, whatever units came with it.
            return approvedTaking(
                server, folio, code, amount, 0, [&] { return beyondInstantLimits(server, holding, amount); },
                [&](Thousandths taken) {
                    auto const record = withUnitsTaken(body, taken);
                    std::optional<std::string> id;
                    if (auto known = dict::string(body, "id"))
                        id = server.transactions().update(userId, *known, record) ? known : std::nullopt;
                    else
                        id = server.transactions().save(userId, record);
                    if (!id)
                        return failure(server.message("instantRedemption.json", "unknownTransaction"));
                    server.transactions().approve(userId, *id);
                    return success(Dict { { "transactionId", *id } }, server.message("instantRedemption.json", "approved"));
                });
        })));
}

}
