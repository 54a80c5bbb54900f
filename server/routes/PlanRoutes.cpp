/*
 * Answers the limits, save and approval requests of a plan, and hands a body to be kept only once
 * no refusal applies. The limits reply and the amount check of an approval both read planLimitsOf,
 * so the figures shown are the figures enforced. An approval checks folio, source, target and
 * amount in that order and answers with the first refusal it meets. The refusal helpers return a
 * text to refuse and nullopt to pass.
 */
#include "server/routes/PlanRoutes.h"

#include "platform/json/Dict.h"
#include "server/Envelope.h"
#include "server/HoldingStore.h"
#include "server/Router.h"
#include "server/SchemeCatalogue.h"
#include "server/StandInServer.h"
#include "server/TransactionStore.h"
#include "server/routes/TransactionRouteSupport.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace server {

namespace {

/// The prefix of a frequency's limits ("mon" in "monMinAmt") for the code the app sends.
std::optional<std::string_view> limitsPrefix(std::string const& frequency)
{
    static constexpr std::pair<std::string_view, std::string_view> prefixes[] = { { "BZ", "daily" }, { "OW", "weekly" },
        { "OM", "mon" }, { "Q", "quarterly" }, { "H", "halfYearly" }, { "Y", "yearly" } };
    // The match is exact and case-sensitive; any other code gives none, which amountRefusal turns
    // into "noFrequency".
    for (auto const& [code, prefix] : prefixes) {
        if (code == frequency)
            return prefix;
    }
    return std::nullopt;
}

/// The source the plan draws on: held in the folio and open to its kind; when none of its units
/// are free, the store's reason first.
std::optional<std::string> sourceRefusal(StandInServer const& server, Dict const& body, PlanMessages const& messages,
    std::string const& kind, char const* sourceKey)
{
    auto folio = dict::string(body, "folioNumber").value_or("");
    auto code = dict::string(body, sourceKey).value_or("");
    auto scheme = planScheme(server, code);
    // A missing member reads as an empty code, and a code the fixture does not list ends here,
    // before the holding is looked up.
    if (scheme.empty())
        return messages.text(server, "noSource");
    auto holding = server.holdings().holding(folio, code);
    if (holding.empty())
        return messages.text(server, "notHeld");
    // A dividend transfer moves dividends, not the holding's units.
    if (auto nothingFree = kind == "dtp" ? std::nullopt : nothingFreeRefusal(server, folio, code))
        return nothingFree;
    if (!holdingOpenFor(scheme, holding, kind))
        return messages.text(server, "notOpen");
    return std::nullopt;
}

/// The amount within the limits of the plan's frequency, as the app's transfer page judges it.
std::optional<std::string> amountRefusal(StandInServer const& server, Dict const& body, PlanMessages const& messages, Dict const& limits)
{
    auto amount = dict::number(body, "amount");
    if (!amount || !wholePaise(*amount))
        return messages.text(server, "notAnAmount");
    auto prefix = limitsPrefix(dict::string(body, "frequency").value_or(""));
    // Joins prefix and name into the member to read: "OM" gives "mon", so "MinAmt" is looked up as
    // "monMinAmt". It dereferences the prefix, so it may be called only once that is known to be
    // set.
    auto figure = [&](char const* name) { return limitFigure(limits, (std::string(*prefix) + name).c_str()); };
    // The prefix is tested first because the lambda needs it. A known frequency whose minimum is
    // missing from the limits is refused the same way, as is every frequency when the limits are
    // empty.
    if (!prefix || !figure("MinAmt"))
        return messages.text(server, "noFrequency");
    double const minimum = figure("MinAmt").value_or(0);
    // A missing maximum or multiple becomes 0, which the checks below take as no such limit.
    double const maximum = figure("MaxAmt").value_or(0);
    double const multiple = figure("AmtMultiples").value_or(0);
    if (*amount < minimum)
        return filledIn(messages.text(server, "belowMinimum"), "{amount}", rupees(minimum));
    if (maximum > 0 && *amount > maximum)
        return filledIn(messages.text(server, "aboveMaximum"), "{amount}", rupees(maximum));
    // Multiples count from zero, not from the minimum: with a minimum of 500 and a multiple of
    // 200, 500 leaves 100 and is refused, while 600 passes.
    if (multiple > 0 && std::fmod(*amount, multiple) != 0)
        return filledIn(messages.text(server, "offMultiple"), "{amount}", rupees(multiple));
    return std::nullopt;
}

}

Dict planScheme(StandInServer const& server, std::string const& schemeCode)
{
    for (auto const& scheme : dict::array(server.fixture("investor.json"), "schemes")) {
        // A scheme without a code yields an empty optional, which equals no string, so it is never
        // returned, not even for an empty code.
        if (dict::string(scheme, "schemeCode") == schemeCode)
            return scheme;
    }
    return Dict::object();
}

std::optional<Dict> planLimitsOf(StandInServer const& server, std::string const& code, PlanMessages const& messages,
    bool (*open)(Dict const& scheme))
{
    auto found = planScheme(server, code);
    if (found.empty() || (open && !open(found)))
        return std::nullopt;
    auto fixture = server.fixture(messages.fixture);
    Dict record = dict::object(fixture, "limits");
    auto const overrides = dict::object(dict::object(fixture, "schemeLimits"), code);
    // An override replaces the whole member of the same name; members it does not name keep the
    // general value.
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        record[it.key()] = it.value();
    // Set after the overrides, so neither this nor the type can be replaced by them. The emptiness
    // test must come first, since back() on an empty string is undefined.
    record["investmentOption"] = !code.empty() && code.back() == 'D' ? "DIVIDEND" : "GROWTH";
    record["schemeType"] = dict::string(found, "schemeType").value_or("");
    return record;
}

Response planLimits(StandInServer const& server, Request const& request, PlanMessages const& messages, bool (*open)(Dict const& scheme))
{
    auto record = planLimitsOf(server, request.param("schemeCode").value_or(""), messages, open);
    if (!record)
        return failure(messages.text(server, "unknownScheme"));
    return success(*record, messages.text(server, "limits"));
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
    // The caller's `keep` decides how the body is stored; no id from it means that nothing can be
    // reported as saved.
    auto id = keep(request.params);
    if (!id)
        return failure(messages.text(server, "unknownTransaction"));
    return success(Dict { { "transactionId", *id }, { "trnxActionFlag", true } }, messages.text(server, "saved"));
}

Response approvePlan(StandInServer& server, Request const& request, std::string const& userId, PlanMessages const& messages,
    std::string const& kind, PlanShape const& shape)
{
    auto const& body = request.params;
    if (!ownsFolio(server, userId, dict::string(body, "folioNumber").value_or("")))
        return failure(messages.text(server, "unknownFolio"));
    if (auto refused = sourceRefusal(server, body, messages, kind, shape.sourceKey))
        return failure(*refused);
    // A plan with a target is judged by the target's limits, one that pays out by the source's.
    auto limitsCode = dict::string(body, shape.targetKey ? shape.targetKey : shape.sourceKey).value_or("");
    if (shape.targetKey && !openFor(planScheme(server, limitsCode), kind))
        return failure(messages.text(server, "noTarget"));
    if (shape.targetKey && !shape.targetMayBeSource && intoItsSource(body, shape.sourceKey, limitsCode))
        return failure(messages.text(server, "sameScheme"));
    // False only when the shape names a type member and the body holds "V" there; a missing or
    // different type still counts as a fixed amount.
    bool const fixedAmount = !(shape.typeKey && dict::string(body, shape.typeKey) == "V");
    if (shape.amountByFrequency && fixedAmount) {
        // Limits that cannot be found become an empty object, so the amount is refused for want of
        // a minimum rather than let through unchecked.
        if (auto refused = amountRefusal(server, body, messages, planLimitsOf(server, limitsCode, messages).value_or(Dict::object())))
            return failure(*refused);
    }
    // Capital appreciation moves what the scheme gained: the amount the app sends there is a
    // placeholder, and the plan records none.
    auto kept = body;
    // Erasing by key throws on a JSON value that is not an object, hence the test. The copy leaves
    // the request's own body unchanged.
    if (!fixedAmount && kept.is_object())
        kept.erase("amount");
    auto id = server.transactions().keep(userId, kept);
    if (!id)
        return failure(messages.text(server, "unknownTransaction"));
    // Approval needs the id that keep has just given, so the two calls cannot be swapped.
    server.transactions().approve(userId, *id);
    return success(Dict { { "data", *id }, { "transactionId", *id } }, messages.text(server, "approved"));
}

}
