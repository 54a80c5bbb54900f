// DividendRolloverRoutes.cpp - the change of a scheme's dividend option and rollover requests.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "platform/net/URLEncoding.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/HoldingStore.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/routes/TransactionRouteSupport.h"

#include <cstdio>
#include <map>
#include <string>

namespace server {

namespace {

/// What the investor changed since the server started: options set and rollovers created.
/// Handlers run one at a time under the router's lock.
class DividendRolloverState {
public:
    explicit DividendRolloverState(StandInServer& server)
        : server_(server)
    {
    }

    Dict fixture() const { return server_.fixture("dividendRollover.json"); }

    std::string message(char const* key) const
    {
        return server_.message("dividendRollover.json", key);
    }

    bool owns(std::string const& userId, std::string const& folio) const { return ownsFolio(server_, userId, folio); }

    /// The dividend plans of one of the investor's folios that take a change of option (the
    /// holdings that carry one), with their names and current options, or nothing for a folio
    /// that is not the investor's.
    std::optional<Dict> schemesOf(std::string const& userId, std::string const& folio) const
    {
        if (!owns(userId, folio))
            return std::nullopt;
        auto schemes = Dict::array();
        for (auto const& holding : dict::array(investorFolio(server_, userId, folio), "holdings")) {
            auto option = dict::string(holding, "reinvest");
            if (!option)
                continue;
            auto code = dict::string(holding, "schemeCode").value_or("");
            auto changed = options_.find(folio + "|" + code);
            schemes.push_back(Dict { { "schemeName", dict::string(holding, "schemeName").value_or(code) }, { "schemeCode", code },
                { "reinvest", changed != options_.end() ? changed->second : *option } });
        }
        return schemes;
    }

    /// The investor's folios that hold the plan, each with the value of its holding.
    Dict holdersOf(std::string const& userId, std::string const& code) const
    {
        auto held = Dict::array();
        for (auto const& folio : investorFolios(server_, userId)) {
            auto number = dict::string(folio, "folioNumber").value_or("");
            if (auto holding = server_.holdings().holding(number, code); !holding.empty())
                held.push_back(Dict { { "folioNumber", number }, { "currentValue", holdingValue(holding) } });
        }
        return held;
    }

    void setOption(std::string const& folio, std::string const& code, std::string const& option)
    {
        options_[folio + "|" + code] = option;
    }

    Dict history(std::string const& folio) const
    {
        auto record = dict::object(dict::object(fixture(), "rolloverHistory"), folio);
        auto registered = dict::member(record, "registered") ? record["registered"] : Dict::array();
        if (auto created = created_.find(folio); created != created_.end()) {
            for (auto const& entry : created->second)
                registered.insert(registered.begin(), entry);
        }
        return Dict { { "cancelled", dict::member(record, "cancelled") ? record["cancelled"] : Dict::array() },
            { "registered", registered } };
    }

    std::string addRollover(std::string const& folio, Dict record)
    {
        char id[32];
        std::snprintf(id, sizeof id, "RO%08d", 27000000 + ++count_);
        record["cams_ref_no"] = id;
        created_[folio].push_back(std::move(record));
        return id;
    }

private:
    StandInServer& server_;
    std::map<std::string, std::string> options_;
    std::map<std::string, std::vector<Dict>> created_;
    int count_ = 0;
};

/// The shortest text of a number, as the history lists values ("2500", "15.5").
std::string valueText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

Response createRollover(StandInServer& server, DividendRolloverState& state, std::string const& userId, Dict const& body)
{
    auto code = dict::string(body, "schemeCode").value_or("");
    auto folio = dict::string(body, "folioNumber").value_or("");
    auto mode = dict::string(body, "rolloverMode").value_or("");
    Dict scheme;
    for (auto const& entry : dict::array(state.fixture(), "rolloverSchemes")) {
        if (dict::string(entry, "schemeCode") == code)
            scheme = entry;
    }
    if (scheme.is_null())
        return failure(state.message("rolloverUnknownScheme"));
    Dict holding;
    for (auto const& entry : state.holdersOf(userId, code)) {
        if (dict::string(entry, "folioNumber") == folio)
            holding = dict::object(entry, "currentValue");
    }
    if (holding.is_null())
        return failure(state.message("rolloverUnknownFolio"));
    if (mode != "Amount" && mode != "NoOfUnits" && mode != "AllUnits")
        return failure(state.message("rolloverBadMode"));
    bool const byAmount = mode == "Amount";
    double const amount = byAmount ? dict::number(body, "amount").value_or(0) : 0;
    double const units = byAmount ? 0 : dict::number(body, "units").value_or(0);
    // At least one rupee or one unit, at most what is free: the bounds the app's value page sets.
    auto limits = [&]() -> std::optional<std::string> {
        if ((byAmount ? amount : units) < 1)
            return state.message("rolloverBelowMinimum");
        if (byAmount ? amount > dict::number(holding, "freeValueAmount").value_or(0) : units > dict::number(holding, "freeValueUnits").value_or(0))
            return state.message("rolloverBadValue");
        return std::nullopt;
    };
    return approvedTaking(server, folio, code, amount, units, limits, [&](Thousandths) {
        // Units as taken: the take refuses any that are not whole thousandths.
        auto value = byAmount ? valueText(amount) : unitsText(wholeThousandths(units).value_or(0));
        auto id = state.addRollover(folio, Dict { { "amountOrUnits", value }, { "call_completed_date", dateText(server.today()) },
                                               { "folio_no", folio }, { "msg_current_status", "Registered" }, { "msg_type", "ROLLOVER" },
                                               { "rolloverMode", mode }, { "schemeCode", code },
                                               { "schemeName", dict::string(scheme, "schemeName").value_or(code) } });
        return success(Dict { { "transactionId", id }, { "status", "Registered" } }, state.message("rolloverCreated"));
    });
}

}

void addDividendRolloverRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto state = std::make_shared<DividendRolloverState>(server);

    // The app sends one empty pair ("?="); any query is accepted.
    server.router().add("GET", paths.data("/folio/reinvest/folio/list"),
        server.requireBearer([state, &server](Request const&, std::string const& userId) {
            // The investor's folios that hold a dividend scheme.
            auto folios = Dict::array();
            for (auto const& folio : investorFolios(server, userId)) {
                auto number = dict::string(folio, "folioNumber").value_or("");
                if (auto schemes = state->schemesOf(userId, number); schemes && !schemes->empty())
                    folios.push_back(number);
            }
            if (folios.empty())
                return failure(state->message("noFolios"));
            return success(Dict { { "folioMap", folios } }, state->message("folioList"));
        }));

    // "/<folio>/scheme/reinvest": the folio leads the path, so the route is a prefix of the
    // whole data root that serves only that shape. The GET's JSON body ({"": ""}) is ignored.
    auto schemes = server.requireBearer([state](Request const& request, std::string const& userId) {
        auto folio = net::percentDecode(request.pathRemainder.substr(0, request.pathRemainder.size() - std::string("/scheme/reinvest").size()));
        auto list = state->schemesOf(userId, folio);
        if (!list)
            return failure(state->message("unknownFolio"));
        return success(Dict { { "reinvestSchemeDTOs", *list } }, state->message("schemeList"));
    });
    // No other path under the data root counts as served. The front may hand over an encoded "/"
    // decoded: all before the suffix is the folio.
    server.router().add("GET", paths.data("/*"), schemes, [](std::string_view rest) {
        constexpr std::string_view suffix = "/scheme/reinvest";
        return rest.size() > suffix.size() && rest.ends_with(suffix);
    });

    server.router().add("POST", paths.data("/transaction/reinvest"),
        server.requireBearer([state](Request const& request, std::string const& userId) {
            auto folio = request.param("folioNo").value_or("");
            auto code = request.param("schemeCode").value_or("");
            auto option = request.param("reInvestOpt").value_or("");
            auto list = state->schemesOf(userId, folio);
            if (!list)
                return failure(state->message("unknownFolio"));
            if (option != "Y" && option != "N")
                return failure(state->message("badOption"));
            Dict const* found = nullptr;
            for (auto const& scheme : *list) {
                if (dict::string(scheme, "schemeCode") == code)
                    found = &scheme;
            }
            if (!found)
                return failure(state->message("unknownScheme"));
            if (dict::string(*found, "reinvest") == option)
                return failure(state->message("sameOption"));
            state->setOption(folio, code, option);
            return success(Dict { { "reinvestSchemeDTOs", state->schemesOf(userId, folio).value_or(Dict::array()) } }, state->message("reinvestDone"));
        }));

    server.router().add("GET", paths.data("/rollover/applicable"),
        server.requireBearer([state](Request const&, std::string const& userId) {
            // Each plan with the investor's folios that hold it; a plan none of them holds is left out.
            auto schemes = Dict::array();
            for (auto scheme : dict::array(state->fixture(), "rolloverSchemes")) {
                auto held = state->holdersOf(userId, dict::string(scheme, "schemeCode").value_or(""));
                if (held.empty())
                    continue;
                scheme["folioDetails"] = std::move(held);
                schemes.push_back(std::move(scheme));
            }
            return success(Dict { { "schemes", schemes } }, state->message("rolloverSchemes"));
        }));

    server.router().add("POST", paths.data("/rollover/get/all"),
        server.requireBearer([state](Request const& request, std::string const& userId) {
            auto folio = request.param("folioNo").value_or("");
            if (!state->owns(userId, folio))
                return success(Dict { { "cancelled", Dict::array() }, { "registered", Dict::array() } }, state->message("rolloverHistory"));
            return success(state->history(folio), state->message("rolloverHistory"));
        }));

    server.router().add("POST", paths.data("/rollover/create"),
        server.requireBearer(approvedOnce(server, "/rollover/create", [state, &server](Request const& request, std::string const& userId) {
            if (!state->owns(userId, dict::string(request.params, "folioNumber").value_or("")))
                return failure(state->message("rolloverUnknownFolio"));
            return createRollover(server, *state, userId, request.params.is_object() ? request.params : Dict::object());
        })));
}

}
