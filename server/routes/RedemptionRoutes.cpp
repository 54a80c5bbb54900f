// RedemptionRoutes.cpp - the redemption flow: a scheme's redemption limits by its type, and the
// save and approval of a redemption over the transaction store.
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
#include <optional>
#include <string>

namespace server {

namespace {

Dict redemption(StandInServer const& server)
{
    return server.fixture("redemption.json");
}

/// The scheme's redemption limits, those of its type; none for a scheme unknown or not open for
/// redemption. What the limits route answers and the approval holds to.
std::optional<Dict> redemptionLimits(StandInServer const& server, std::string const& schemeCode)
{
    // The scheme's own record supplies two things: whether it is open for redemption, and the type
    // under which the limits are looked up.
    auto found = investorScheme(server, schemeCode);
    if (found.empty() || !openFor(found, "redemption"))
        return std::nullopt;
    return dict::object(dict::object(redemption(server), "limitsByType"), dict::string(found, "schemeType").value_or(""));
}

Response limits(StandInServer const& server, Request const& request)
{
    auto code = request.param("schemeCode").value_or("");
    auto record = redemptionLimits(server, code);
    // redemptionLimits gives nullopt for two different reasons, so the scheme is looked up again
    // to tell them apart. This test has to come before the next one, which would otherwise call an
    // unknown scheme not redeemable.
    if (!record && investorScheme(server, code).empty())
        return failure(server.message("redemption.json", "unknownScheme"));
    if (!record)
        return failure(server.message("redemption.json", "notRedeemable"));
    return success(*record, server.message("redemption.json", "limits"));
}

/// An amount or units within the scheme's limits: at least its minimum, an amount's whole rupees
/// in its multiple, as the app judges them.
std::optional<std::string> belowLimits(StandInServer const& server, Dict const& limits, double amount, double units)
{
    // A positive amount decides alone and the units are then not looked at; the units' minimum
    // applies only without one. The result is the message to show, or nullopt when the value is
    // within the limits.
    if (amount > 0) {
        double minimum = limitFigure(limits, "minRedemptionAmt").value_or(0);
        if (amount < minimum)
            return filledIn(server.message("redemption.json", "belowMinimum"), "{amount}", rupees(minimum));
        // A missing multiple counts as 1, which fits every whole amount.
        double multiple = std::trunc(limitFigure(limits, "redeemAmtMultiples").value_or(1));
        // With a multiple of 100, an amount of 1500.75 is cut to 1500, leaves 0 and passes, while
        // 1550 leaves 50 and is refused. A multiple below 1 is cut to 0 or less and skipped; fmod
        // by 0 gives NaN, which is unequal to 0 and would refuse each amount.
        if (multiple >= 1 && std::fmod(std::trunc(amount), multiple) != 0)
            return filledIn(server.message("redemption.json", "offMultiple"), "{amount}", rupees(multiple));
    } else if (double minimum = limitFigure(limits, "minRedemptionUnit").value_or(0); units < minimum) {
        return filledIn(server.message("redemption.json", "belowMinimumUnits"), "{units}", unitsText(wholeThousandths(minimum).value_or(0)));
    }
    return std::nullopt;
}

/// What the approval refuses: an unknown folio, a scheme the folio does not hold or that is not
/// open for redemption, no value, or a bank that is not one of the folio's payout banks.
std::optional<std::string> redemptionRefusal(StandInServer const& server, std::string const& userId, Dict const& body)
{
    // The checks run from the folio to the bank and the first that fails gives the message. The
    // holdings below are read from this folio, so it has to be found first.
    auto held = investorFolio(server, userId, dict::string(body, "folioNumber").value_or(""));
    if (held.empty())
        return server.message("redemption.json", "unknownFolio");
    bool holds = false;
    for (auto const& holding : dict::array(held, "holdings"))
        holds = holds || dict::string(holding, "schemeCode") == dict::string(body, "schemeCode");
    if (!holds)
        return server.message("redemption.json", "notHeld");
    // The same test as in redemptionLimits, so a request that gets past it has a scheme with
    // limits to be held to.
    if (!openFor(investorScheme(server, dict::string(body, "schemeCode").value_or("")), "redemption"))
        return server.message("redemption.json", "notRedeemable");
    // One of the two is enough: an amount of 0 with 12.5 units passes. A missing figure counts as
    // 0, and negative ones are refused with it.
    if (dict::number(body, "amount").value_or(0) <= 0 && dict::number(body, "units").value_or(0) <= 0)
        return server.message("redemption.json", "noValue");
    if (!paysToFolioBank(server, userId, body))
        return server.message("redemption.json", "noBank");
    return std::nullopt;
}

}

// Registers the three steps of the flow, each behind the bearer check: the limits of a scheme, the
// save, and the approval, which repeats the folio check and adds those on holding, value, bank and
// limits.
void addRedemptionRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto& router = server.router();
    router.add("POST", paths.data("/schemeValidation/redemption"),
        server.requireBearer([&server](Request const& request, std::string const&) { return limits(server, request); }));
    router.add("POST", paths.data("/transaction/redemption/save"),
        server.requireBearer(savedOnce(server, "/transaction/redemption/save", [&server](Request const& request, std::string const& userId, SaveKeeper const& keep) {
            // The save checks only the folio and whether the request was already submitted; the
            // scheme, the value and the bank are left to the approval.
            if (investorFolio(server, userId, request.param("folioNumber").value_or("")).empty())
                return failure(server.message("redemption.json", "unknownFolio"));
            if (alreadySubmitted(server, userId, request.params))
                return failure(alreadySubmittedMessage);
            // `keep` is handed in by savedOnce and gives the transaction's id, or nothing, which
            // is answered as an unknown transaction.
            auto id = keep(request.params);
            if (!id)
                return failure(server.message("redemption.json", "unknownTransaction"));
            return success(Dict { { "transactionId", *id }, { "trnxActionFlag", true } }, server.message("redemption.json", "saved"));
        })));
    router.add("POST", paths.data("/transaction/redemption/approve"),
        server.requireBearer(approvedOnce(server, "/transaction/redemption/approve", [&server](Request const& request, std::string const& userId) {
            // Runs before the figures are read, so the code below can count on a folio that holds
            // the scheme and on a positive amount or units.
            if (auto refused = redemptionRefusal(server, userId, request.params))
                return failure(*refused);
            auto const& body = request.params;
            double const amount = dict::number(body, "amount").value_or(0);
            double const units = dict::number(body, "units").value_or(0);
            // With the empty object as fallback, belowLimits would find no figures and use its
            // defaults: minimum 0 and multiple 1.
            auto const limits = redemptionLimits(server, dict::string(body, "schemeCode").value_or("")).value_or(Dict::object());
            // The first lambda judges the limits, the second stores the redemption with the units
            // taken. Both capture locals by reference, so they may be called only while this
            // handler is still running.
            return approvedTaking(
                server, dict::string(body, "folioNumber").value_or(""), dict::string(body, "schemeCode").value_or(""), amount, units,
                [&] { return belowLimits(server, limits, amount, units); },
                [&](Thousandths taken) {
                    // The record is kept with the units taken written into it, and only then
                    // approved, because approve needs the id that keep returns. Without an id
                    // nothing is approved.
                    auto id = server.transactions().keep(userId, withUnitsTaken(body, taken));
                    if (!id)
                        return failure(server.message("redemption.json", "unknownTransaction"));
                    server.transactions().approve(userId, *id);
                    return success(Dict { { "data", *id } }, server.message("redemption.json", "approved"));
                });
        })));
}

}
