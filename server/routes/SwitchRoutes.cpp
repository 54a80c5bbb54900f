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
#include "server/routes/PlanRoutes.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace server {

namespace {

PlanMessages const switchMessages { "switch.json" };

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

/// The scheme's switch limits, those of its type, with its NAV of the day (the store's, held in
/// the folio or not: a target is often new to it), type and investment option (a code ending in
/// "D" is a dividend plan); none for a scheme unknown or without a NAV. What the limits route
/// answers and the approval holds to.
std::optional<Dict> switchLimits(StandInServer const& server, std::string const& code)
{
    auto found = investorScheme(server, code);
    auto nav = server.holdings().nav(code);
    if (found.empty() || !nav)
        return std::nullopt;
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
    return record;
}

/// The member of a target's limits ask and of the approval that names the scheme switched out of.
constexpr char const* sourceMember = "switchOutSchemeCode";

/// The refusal of a switch into the scheme it leaves: one folio holds both, so nothing would move.
std::optional<std::string> intoItsSourceRefusal(StandInServer const& server, Dict const& body, std::string const& targetCode)
{
    if (!intoItsSource(body, sourceMember, targetCode))
        return std::nullopt;
    return server.message("switch.json", "sameScheme");
}

/// The limits in one of the investor's folios. The source and the target ask alike: a target the
/// folio does not hold yet has its limits too. A target's ask names the source, which it may not be.
Response limits(StandInServer const& server, std::string const& userId, Request const& request)
{
    auto code = request.param("schemeCode").value_or("");
    auto record = switchLimits(server, code);
    if (!record)
        return failure(server.message("switch.json", "unknownScheme"));
    if (!switchEnabled(investorScheme(server, code)))
        return failure(server.message("switch.json", "notSwitchable"));
    if (!ownsFolio(server, userId, request.param("folioNo").value_or("")))
        return failure(server.message("switch.json", "unknownFolio"));
    if (auto refused = intoItsSourceRefusal(server, request.params, code))
        return failure(*refused);
    return success(*record, server.message("switch.json", "limits"));
}

/// A value within both schemes' limits, as the app judges it: at least the greatest of the
/// source's switch-out and the target's switch-in minimums (the target's additional-purchase
/// minimum alone where it says so), units at least the source's least units, and an amount into a
/// tax saver in whole multiples of its own.
std::optional<std::string> beyondLimits(StandInServer const& server, Dict const& source, Dict const& target, double amount, double units)
{
    auto figure = [](Dict const& limits, char const* key) { return limitFigure(limits, key).value_or(0); };
    double const sourceNav = figure(source, "navValue");
    double const minimum = dict::boolean(target, "addlswitchInPurchase").value_or(false)
        ? figure(target, "switchInMinAddlPurchaseAmt")
        : std::max({ figure(target, "switchInMinAmt"), figure(target, "navValue") * figure(target, "switchInMinUnit"),
              figure(source, "switchOutMinAmt"), sourceNav * figure(source, "switchOutMinUnit") });
    double const worth = amount > 0 ? amount : units * sourceNav;
    if (worth < minimum || (amount <= 0 && units < figure(source, "switchOutMinUnit")))
        return filledIn(server.message("switch.json", "belowMinimum"), "{amount}", rupees(minimum));
    double const multiple = std::trunc(figure(target, "switchAmtMultiples"));
    if (amount > 0 && dict::string(target, "schemeType") == "ELSS" && multiple >= 1 && std::fmod(std::trunc(amount), multiple) != 0)
        return filledIn(server.message("switch.json", "offMultiple"), "{amount}", rupees(multiple));
    return std::nullopt;
}

/// A dividend plan's option as the switch chose it ("Y" reinvests); payout where it pays out only.
std::string dividendOption(Dict const& target, Dict const& body)
{
    if (dict::string(target, "investmentOption") != "DIVIDEND")
        return {};
    bool reinvest = dict::string(body, "dividendOption") == "Y" && dict::boolean(target, "dividendReinvestmentApplicable").value_or(false);
    return reinvest ? "Y" : "N";
}

/// What the approval refuses: an unknown folio, a source the folio does not hold or that is not
/// open for switch, a target that is not open for switch or is the source itself, or no value.
std::optional<std::string> switchRefusal(StandInServer const& server, std::string const& userId, Dict const& body)
{
    auto held = investorFolio(server, userId, dict::string(body, "folioNumber").value_or(""));
    if (held.empty())
        return server.message("switch.json", "unknownFolio");
    if (holding(held, dict::string(body, sourceMember).value_or("")).empty())
        return server.message("switch.json", "notHeld");
    if (!switchEnabled(investorScheme(server, dict::string(body, sourceMember).value_or(""))))
        return server.message("switch.json", "notSwitchable");
    auto targetCode = dict::string(body, "switchInSchemeCode").value_or("");
    auto target = investorScheme(server, targetCode);
    if (target.empty() || !switchEnabled(target) || !server.holdings().nav(targetCode))
        return server.message("switch.json", "noTarget");
    if (auto refused = intoItsSourceRefusal(server, body, targetCode))
        return refused;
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
            // Saved before its folio is chosen, a switch is kept as a plan's first page is.
            return savePlan(server, request, userId, switchMessages, keep);
        })));
    router.add("POST", paths.data("/transaction/switch/approve"),
        server.requireBearer(approvedOnce(server, "/transaction/switch/approve", [&server](Request const& request, std::string const& userId) {
            if (auto refused = switchRefusal(server, userId, request.params))
                return failure(*refused);
            auto const& body = request.params;
            auto const folio = dict::string(body, "folioNumber").value_or("");
            auto const sourceCode = dict::string(body, sourceMember).value_or("");
            auto const targetCode = dict::string(body, "switchInSchemeCode").value_or("");
            double const amount = dict::number(body, "amount").value_or(0);
            double const units = dict::number(body, "units").value_or(0);
            auto const source = switchLimits(server, sourceCode).value_or(Dict::object());
            auto const target = switchLimits(server, targetCode).value_or(Dict::object());
            return approvedTaking(
                server, folio, sourceCode, amount, units, [&] { return beyondLimits(server, source, target, amount, units); },
                [&](Thousandths taken) {
                    auto id = server.transactions().keep(userId, withUnitsTaken(body, taken));
                    if (!id)
                        return failure(server.message("switch.json", "unknownTransaction"));
                    server.transactions().approve(userId, *id);
                    // The value taken buys the target's units at once, as the source's went.
                    double const value = unitsOf(taken) * dict::number(source, "navValue").value_or(0);
                    server.holdings().credit(folio, targetCode, thousandthsBought(value, dict::number(target, "navValue").value_or(0)),
                        dividendOption(target, body));
                    return success(Dict { { "data", *id } }, server.message("switch.json", "approved"));
                });
        })));
}

}
