/*
 * Decides which kinds of transaction a scheme, and a folio's holding of it, are open to. The base
 * rule looks a kind up in the scheme's "enabled" list; the rule for holdings adds free units and a
 * dividend option, and the list of actions asks that rule kind by kind. Flex index sources are
 * judged apart, by limits in a fixture. No state is kept here: the answers come from the arguments
 * and the server's fixtures.
 */
#include "server/SchemeCatalogue.h"

#include "platform/json/Dict.h"
#include "server/StandInServer.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace server {

bool openFor(Dict const& scheme, std::string_view kind)
{
    // A scheme whose list is missing or no array is open to nothing, and entries that are not
    // strings are passed over.
    auto const* enabled = dict::member(scheme, "enabled");
    return enabled && enabled->is_array()
        && std::ranges::any_of(*enabled, [kind](Dict const& each) { return each.is_string() && each.get<std::string>() == kind; });
}

Dict catalogueSchemeOpenFor(StandInServer const& server, std::string const& schemeCode, std::string_view kind)
{
    for (auto const& scheme : dict::array(server.fixture("investor.json"), "schemes")) {
        // The first scheme with the code settles it: when that one is closed to the kind, no later
        // one is looked at.
        if (dict::string(scheme, "schemeCode") == schemeCode)
            return openFor(scheme, kind) ? scheme : Dict::object();
    }
    return Dict::object();
}

namespace {

// A source the flows take units from has some free: with none left, it is no source of them.
bool hasFreeUnits(Dict const& holding) { return dict::number(holding, "freeValueUnits").value_or(0) > 0; }

}

Dict flexIndexSourceLimits(StandInServer const& server, std::string const& folioNumber, std::string const& schemeCode)
{
    // Filed by folio first, then by scheme, so one scheme can be a source in one folio and not in
    // another.
    return dict::object(dict::object(dict::object(server.fixture("flexIndex.json"), "limits"), folioNumber), schemeCode);
}

bool flexIndexSource(StandInServer const& server, std::string const& folioNumber, Dict const& holding)
{
    return hasFreeUnits(holding) && !flexIndexSourceLimits(server, folioNumber, dict::string(holding, "schemeCode").value_or("")).empty();
}

std::string folioSchemesKind(std::string_view transactionType, std::string_view pathRemainder)
{
    static constexpr std::pair<std::string_view, std::string_view> byName[] = {
        { "purchase", "purchase" }, { "sip", "sip" }, { "redemption", "redemption" }, { "swp", "swp" }, { "switch", "switch" },
        { "stp", "stp" }, { "dtp", "dtp" }, { "flexStp", "flexStp" }, { "flex/stp", "flexStp" },
        { "flex-index-enabled", flexIndexSourceKind }, { "instantRedemption", "instantRedemption" },
    };
    // The path counts only when no transaction type was sent.
    auto asked = transactionType.empty() ? pathRemainder : transactionType;
    if (asked.empty())
        return {};
    for (auto const& [name, kind] : byName) {
        if (name == asked)
            return std::string(kind);
    }
    // Kept apart from the empty answer, which stands for every held scheme: a mistyped kind must
    // not list them all.
    return std::string(unknownKind);
}

bool holdingOpenFor(Dict const& scheme, Dict const& holding, std::string_view kind)
{
    // Purchase, SIP and DTP are not in this list, so a holding with 0 free units can still be open
    // to them.
    static constexpr std::string_view takingUnits[] = { "redemption", "switch", "stp", "swp", "instantRedemption", "flexStp" };
    if (std::ranges::find(takingUnits, kind) != std::end(takingUnits) && !hasFreeUnits(holding))
        return false;
    return openFor(scheme, kind) && (kind != "dtp" || holding.contains("reinvest"));
}

Dict holdingActions(Dict const& scheme, Dict const& holding)
{
    // The order here is the order of the actions in the reply.
    static constexpr std::pair<std::string_view, char const*> offered[] = {
        { "purchase", "Purchase" }, { "sip", "SIP" }, { "switch", "Switch" }, { "redemption", "Redeem" }, { "stp", "STP" },
        { "swp", "SWP" }, { "instantRedemption", "REDEMPTION" },
    };
    auto actions = Dict::array();
    for (auto const& [kind, action] : offered) {
        if (holdingOpenFor(scheme, holding, kind))
            actions.push_back(action);
    }
    if (holding.contains("reinvest"))
        actions.push_back("Change Dividend Option");
    if (holdingOpenFor(scheme, holding, "dtp"))
        actions.push_back("DTP");
    return actions;
}

}
