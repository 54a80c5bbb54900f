// SavedItemsRoutes.cpp - the investor's unfinished transactions (those of the transaction store
// not yet approved, the fixture's among them), favourites and unclaimed payouts: the lists, a
// saved record fetched again, and the deletes (remembered per server). The drafted folios are
// the folio routes'.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/TransactionStore.h"
#include "server/routes/TransactionRecords.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace server {

namespace {

struct SavedItemsState {
    explicit SavedItemsState(StandInServer& server)
        : server(server)
    {
    }

    Dict fixture() const { return server.fixture("savedItems.json"); }
    std::string message(char const* key) const { return server.message("savedItems.json", key); }
    bool owns(std::string const& userId) const { return dict::string(fixture(), "userId") == userId; }

    // The fixture's entries of `key` the investor has not deleted, found by `idKey`.
    std::vector<Dict> listed(std::string const& userId, char const* key, char const* idKey) const
    {
        std::vector<Dict> items;
        if (!owns(userId))
            return items;
        std::lock_guard lock(mutex);
        for (auto const& item : dict::array(fixture(), key))
            if (!deleted.contains(dict::string(item, idKey).value_or("")))
                items.push_back(item);
        return items;
    }

    std::optional<Dict> find(std::string const& userId, char const* key, char const* idKey, std::string const& id) const
    {
        for (auto const& item : listed(userId, key, idKey))
            if (dict::string(item, idKey) == id)
                return item;
        return std::nullopt;
    }

    bool remove(std::string const& userId, char const* key, char const* idKey, std::string const& id)
    {
        if (!find(userId, key, idKey, id))
            return false;
        std::lock_guard lock(mutex);
        deleted.insert(id);
        return true;
    }

    StandInServer& server;
    mutable std::mutex mutex;
    std::set<std::string> deleted;
};

// How the list names each kind of transaction.
std::string kindName(std::string const& type)
{
    static std::map<std::string, std::string, std::less<>> const names { { "REDEMPTION", "Redemption" }, { "PURCHASE", "Purchase" },
        { "SWITCH", "Switch" }, { "FLEXSTP", "Flex STP" }, { "FLEXINDEX", "Flex Index" }, { "INSTANTREDEMPTION", "Instant Redemption" } };
    auto found = names.find(type);
    return found == names.end() ? type : found->second;
}

// A saved transaction's row in the list.
Dict savedRow(StandInServer const& server, StoredTransaction const& saved)
{
    return Dict { { "transactionId", saved.id }, { "compositeTransactionId", "C" + saved.id }, { "status", "SAVED" },
        { "transactionType", saved.type }, { "initiateDate", dateText(saved.day) }, { "schemeName", schemeNameOf(server, saved.body) },
        { "type", kindName(saved.type) } };
}

// The fixture's unfinished transactions, kept in the store as any save is.
void seedSaved(StandInServer& server)
{
    auto fixture = server.fixture("savedItems.json");
    auto userId = dict::string(fixture, "userId").value_or("");
    for (auto const& item : dict::array(fixture, "savedTransactions")) {
        auto id = dict::string(item, "transactionId").value_or("");
        if (id.empty())
            continue;
        StoredTransaction saved { .id = id, .userId = userId, .body = dict::object(item, "record") };
        saved.type = dict::string(item, "transactionType").value_or("");
        saved.day = server.today() - std::chrono::days(dict::integer(item, "daysAgo").value_or(0));
        server.transactions().seed(std::move(saved));
    }
}

// The row of a list without the record behind it.
Dict withoutKey(Dict item, char const* key)
{
    item.erase(key);
    return item;
}

}

void addSavedItemsRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto& router = server.router();
    auto state = std::make_shared<SavedItemsState>(server);
    seedSaved(server);

    // Newest first: what the app saved last leads.
    router.add("GET", paths.data("/transaction/saved/get/all"), server.requireBearer([state](Request const&, std::string const& userId) {
        auto rows = Dict::array();
        for (auto const& saved : state->server.transactions().saved(userId))
            rows.push_back(savedRow(state->server, saved));
        return success(Dict { { "result", rows } }, state->message("message"));
    }));
    // "/transaction/saved/<id>/false": a fixture favourite's record, or a transaction of the store.
    router.add("GET", paths.data("/transaction/saved/*"), server.requireBearer([state](Request const& request, std::string const& userId) {
        auto const& rest = request.pathRemainder;
        auto slash = rest.find('/');
        auto id = rest.substr(0, slash);
        if (auto favourite = state->find(userId, "favourites", "transactionId", id))
            return success(dict::object(*favourite, "record"), state->message("message"));
        if (auto kept = state->server.transactions().find(userId, id)) {
            // Saves keep only objects; a record made otherwise still reads back as one.
            auto record = kept->body.is_object() ? kept->body : Dict::object();
            record["id"] = id;
            record["transactionId"] = id;
            return success(record, state->message("message"));
        }
        return failure(state->message("unknownTransaction"));
    }));
    router.add("GET", paths.data("/delete/*"), server.requireBearer([state](Request const& request, std::string const& userId) {
        if (!state->server.transactions().removeSaved(userId, request.pathRemainder))
            return failure(state->message("unknownTransaction"));
        return success(Dict { { "trnxActionMsg", state->message("deletedMessage") } }, state->message("message"));
    }));
    // Newest first, as the saved items: those marked in this demo, the last marked leading, then
    // the fixture's by their day (the marked ones' rows carry their saved body's details).
    router.add("POST", paths.data("/transaction/favourite/get/all"), server.requireBearer([state](Request const& request, std::string const& userId) {
        auto type = request.param("transactionType").value_or("ALL");
        auto from = parseDate(request.param("fromDate").value_or(""));
        auto to = parseDate(request.param("toDate").value_or(""));
        auto dayOf = [](Dict const& item) { return parseDate(dict::string(item, "initiatedDate").value_or("")); };
        // A bound that is not a date bounds nothing; a favourite without a date passes.
        auto inRange = [&](Dict const& item) {
            auto day = dayOf(item);
            return !day || ((!from || *day >= *from) && (!to || *day <= *to));
        };
        auto rows = Dict::array();
        for (auto const& kept : state->server.transactions().favourites(userId)) {
            auto kind = kept.type.empty() ? dict::string(kept.body, "transactionType").value_or("PURCHASE") : kept.type;
            if ((type != "ALL" && kind != type) || !inRange(Dict { { "initiatedDate", dateText(kept.day) } }))
                continue;
            rows.push_back(Dict { { "transactionId", kept.id }, { "folioNumber", dict::string(kept.body, "folioNumber").value_or("") },
                { "transactionType", kind }, { "initiatedDate", dateText(kept.day) }, { "schemeName", schemeNameOf(state->server, kept.body) } });
        }
        auto listed = state->listed(userId, "favourites", "transactionId");
        // A fixture favourite without a readable day goes last.
        std::ranges::stable_sort(listed, std::ranges::greater {}, dayOf);
        for (auto const& item : listed)
            if ((type == "ALL" || dict::string(item, "transactionType") == type) && inRange(item))
                rows.push_back(withoutKey(item, "record"));
        return success(Dict { { "result", rows } }, state->message("message"));
    }));
    router.add("GET", paths.data("/deleteFavouriteTransaction/*"), server.requireBearer([state](Request const& request, std::string const& userId) {
        // The favourites are the fixture's and those marked in the app: either kind may go.
        auto const& id = request.pathRemainder;
        if (!state->remove(userId, "favourites", "transactionId", id) && !state->server.transactions().unmarkFavourite(userId, id))
            return failure(state->message("unknownTransaction"));
        return success(nullptr, state->message("favouriteDeletedMessage"));
    }));
    // A folio's unclaimed payouts, of one scheme or of all ("ALL").
    router.add("POST", paths.data("/folio/unclaimed/info"), server.requireBearer([state](Request const& request, std::string const& userId) {
        auto folioNumber = request.param("folioNumber").value_or("");
        if (!ownsFolio(state->server, userId, folioNumber))
            return failure(state->message("unknownFolio"));
        // A folio the fixture names no payouts of (a new one) has none: empty lists.
        auto folio = dict::object(dict::object(state->fixture(), "unclaimed"), folioNumber);
        auto scheme = request.param("schemeCode").value_or("ALL");
        Dict data = Dict::object();
        for (auto const* key : { "unClaimedDividends", "unClaimedRedemptions" }) {
            auto rows = Dict::array();
            for (auto const& payout : dict::array(folio, key))
                if (scheme == "ALL" || dict::string(payout, "schemeCode") == scheme)
                    rows.push_back(payout);
            data[key] = rows;
        }
        return success(data, state->message("message"));
    }));
}

}
