// The stand-in server's saved items over real sockets: the lists, a record fetched again, the
// deletes that last while the server runs (the drafted folios are the folio routes').
#include "tests/unit/server/RouteTest.h"

#include "server/FolioDraftStore.h"
#include "server/TransactionStore.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

class SavedItemsRoutesTest : public RouteTest {
protected:
    using RouteTest::RouteTest;

    static std::vector<std::string> ids(Dict const& reply, char const* list, char const* key)
    {
        std::vector<std::string> found;
        for (auto const& item : dict::array(dict::object(reply, "data"), list))
            found.push_back(dict::string(item, key).value_or(""));
        return found;
    }

    /// The status and the envelope of a save, whatever its status.
    std::pair<int, Dict> save(std::string const& path, Dict const& body, httplib::Headers const& as)
    {
        auto result = client->Post(server.paths().data(path), as, body.dump(), "application/json;charset=UTF-8");
        if (!result)
            return { 0, Dict() };
        return { result->status, dict::parse(result->body).value_or(Dict()) };
    }
    std::pair<int, Dict> save(std::string const& path, Dict const& body) { return save(path, body, headers); }

    std::vector<std::string> listed() { return ids(get("/transaction/saved/get/all?="), "result", "transactionId"); }

    static constexpr char const* saveRoutes[] = { "/transaction/switch/save", "/transaction/stp/save", "/transaction/dtp/save",
        "/transaction/swp/save", "/transaction/flex-index/save", "/transaction/purchase/save", "/transaction/sip/save",
        "/transaction/redemption/save" };
};

TEST_F(SavedItemsRoutesTest, listsFetchesAndDeletes)
{
    EXPECT_EQ(ids(get("/transaction/saved/get/all?="), "result", "transactionId"), (std::vector<std::string> { "ST3", "ST2", "ST1" }));

    auto record = get("/transaction/saved/ST1/false");
    EXPECT_EQ(dict::string(dict::object(record, "data"), "transactionId"), "ST1");
    auto kept = server.transactions().save("demo.investor", Dict { { "amount", 5000 } });
    EXPECT_EQ(dict::string(dict::object(get("/transaction/saved/" + kept + "/false"), "data"), "id"), kept);
    EXPECT_EQ(dict::boolean(get("/transaction/saved/NOPE/false"), "status"), false);

    auto deleted = get("/delete/ST1");
    EXPECT_TRUE(dict::string(dict::object(deleted, "data"), "trnxActionMsg"));
    EXPECT_EQ(ids(get("/transaction/saved/get/all?="), "result", "transactionId"), (std::vector<std::string> { kept, "ST3", "ST2" }));
    EXPECT_EQ(dict::boolean(get("/delete/ST1"), "status"), false);
}

// A wizard's first page is saved before its folio is chosen: the switch's is kept as the plans'
// are, listed first under its kind and fetched again as saved; a folio that is not the
// investor's is refused on every one of these routes, and so is one named as a number or an
// array (not kept as no folio).
TEST_F(SavedItemsRoutesTest, aFirstPageSavedBeforeItsFolioIsChosenIsListed)
{
    struct Case {
        char const* path;
        char const* formType;
        char const* kind;
        char const* fixture;
    };
    Case const cases[] = { { "/transaction/switch/save", "SWITCH", "Switch", "switch.json" }, { "/transaction/stp/save", "STP", "STP", "stp.json" },
        { "/transaction/dtp/save", "DTP", "DTP", "dtp.json" }, { "/transaction/swp/save", "SWP", "SWP", "swp.json" },
        { "/transaction/flex-index/save", "FLEXINDEX", "Flex Index", "flexIndex.json" } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.path);
        Dict draft { { "formType", c.formType }, { "brokerCode", "ARN-10001" }, { "euinOpted", "N" } };
        auto saved = post(c.path, draft);
        ASSERT_EQ(saved["status"], true) << saved.dump();
        auto id = dict::string(dict::object(saved, "data"), "transactionId").value_or("");
        ASSERT_FALSE(id.empty());
        auto rows = dict::array(dict::object(get("/transaction/saved/get/all?="), "data"), "result");
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(dict::string(rows.front(), "transactionId"), id) << "listed first";
        EXPECT_EQ(dict::string(rows.front(), "type"), c.kind);
        auto record = dict::object(get("/transaction/saved/" + id + "/false"), "data");
        EXPECT_EQ(dict::string(record, "formType"), c.formType);
        EXPECT_EQ(dict::string(record, "brokerCode"), "ARN-10001");

        auto before = server.transactions().saved("demo.investor").size();
        for (Dict folio : { Dict("4455667788"), Dict(1029384756), Dict::array({ "1029384756" }) }) {
            SCOPED_TRACE(folio.dump());
            draft["folioNumber"] = folio;
            auto refused = post(c.path, draft);
            EXPECT_EQ(refused["status"], false);
            EXPECT_EQ(dict::string(refused, "message"), server.message(c.fixture, "unknownFolio"));
            EXPECT_EQ(server.transactions().saved("demo.investor").size(), before) << "nothing kept";
        }
    }
}

// An investor keeps a bounded number of saved transactions of a bounded size: a save past either
// is refused in words that say what to do, keeping nothing and changing no draft; a save of a
// draft kept already, an approval, and a save once a draft is deleted go on.
class BoundedDraftsRoutesTest : public SavedItemsRoutesTest {
protected:
    BoundedDraftsRoutesTest()
        : SavedItemsRoutesTest({ .https = false, .savedTransactionsPerInvestor = 5 })
    {
    }
};

TEST_F(BoundedDraftsRoutesTest, aSavePastTheRoomOrTheSizeKeepsNothing)
{
    std::string const folio = "1029384756";
    Dict const purchase { { "formType", "PURCHASE" }, { "folioNumber", folio }, { "schemeCode", "EQ01G" }, { "amount", 5000 } };
    Dict const sip { { "formType", "SIP" }, { "folioNumber", folio }, { "schemeCode", "EQ01G" }, { "installmentAmount", 1000 } };
    auto keyed = [](Dict body, char const* key) { return with(std::move(body), "idempotencyKey", key); };
    auto large = [](Dict body) { return with(std::move(body), "note", std::string(65 * 1024, 'x')); };
    auto const full = server::filledIn(server.message("savedItems.json", "transactionRoomFull"), "{limit}", "5");
    auto const tooLarge = server::filledIn(server.message("savedItems.json", "transactionTooLarge"), "{limit}", "64");
    EXPECT_NE(full.find("Saved Items"), std::string::npos) << "says where to delete one";
    // The fixture keeps three (ST1, ST2, ST3).
    struct Case {
        char const* why;
        char const* path;
        Dict body;
        int status;
        std::string refusal; // none: kept
        std::size_t savedAfter;
    };
    Case const cases[] = {
        { "a fourth", "/transaction/purchase/save", keyed(purchase, "k1"), 200, "", 4 },
        { "a fifth, of another kind", "/transaction/switch/save", Dict { { "formType", "SWITCH" } }, 200, "", 5 },
        { "a sixth", "/transaction/sip/save", sip, 413, full, 5 },
        { "a sixth naming its id as a number", "/transaction/sip/save", with(sip, "id", 7), 413, full, 5 },
        { "the fourth again under its key, its answer lost", "/transaction/purchase/save", keyed(with(purchase, "amount", 6000), "k1"), 200, "", 5 },
        { "a fixture's draft saved again", "/transaction/purchase/save", with(purchase, "id", "ST1"), 200, "", 5 },
        { "a fixture's draft saved again, too large", "/transaction/purchase/save", large(with(purchase, "id", "ST2")), 413, tooLarge, 5 },
        { "a new one, too large", "/transaction/sip/save", large(sip), 413, tooLarge, 5 },
    };
    auto const second = server.transactions().find(demoInvestor, "ST2");
    ASSERT_TRUE(second);
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto [status, reply] = save(c.path, c.body);
        EXPECT_EQ(status, c.status) << reply.dump();
        EXPECT_EQ(reply["status"], c.refusal.empty()) << reply.dump();
        if (!c.refusal.empty()) {
            EXPECT_EQ(dict::string(reply, "message"), c.refusal);
        }
        EXPECT_EQ(server.transactions().saved(demoInvestor).size(), c.savedAfter);
    }
    EXPECT_EQ(server.transactions().find(demoInvestor, "ST2")->body, second->body) << "a refused save changes no draft";
    auto const purchases = std::ranges::count_if(server.transactions().saved(demoInvestor),
        [](server::StoredTransaction const& each) { return dict::number(each.body, "amount") == 6000; });
    EXPECT_EQ(purchases, 1) << "the save under its key replaced the fourth";

    Dict const redemption { { "formType", "REDEMPTION" }, { "folioNumber", folio }, { "schemeCode", "EQ01G" }, { "amount", 1200 },
        { "payoutId", "P1" } };
    EXPECT_EQ(post("/transaction/redemption/approve", redemption)["status"], true) << "an approval is no draft";
    EXPECT_EQ(dict::boolean(get("/delete/ST3"), "status"), true);
    auto [status, reply] = save("/transaction/sip/save", sip);
    EXPECT_EQ(status, 200) << reply.dump();
    EXPECT_EQ(server.transactions().saved(demoInvestor).size(), 5u) << "a draft deleted makes room for one";
}

// A draft is a record of named fields: any other body is refused in words on every save route,
// its key too, and nothing is listed; a record kept otherwise (not through a save) still reads
// back as an object.
TEST_F(SavedItemsRoutesTest, aDraftThatIsNoObjectIsRefusedOnEverySaveRoute)
{
    auto const refusal = server.message("savedItems.json", "transactionNotAnObject");
    auto const before = listed();
    auto const keys = server.transactions().saveKeyCount();
    Dict const folio { { "formType", "SWITCH" }, { "folioNumber", "1029384756" }, { "idempotencyKey", "K-array" } };
    Dict const bodies[] = { Dict("x"), Dict::array(), Dict(7), Dict(), Dict::array({ folio }), Dict::array({ "1029384756" }) };
    for (auto const* path : saveRoutes) {
        for (auto const& body : bodies) {
            SCOPED_TRACE(std::string(path) + " " + body.dump());
            auto [status, reply] = save(path, body);
            EXPECT_EQ(status, 400);
            EXPECT_EQ(reply["status"], false);
            EXPECT_EQ(dict::string(reply, "message"), refusal);
        }
    }
    EXPECT_EQ(listed(), before) << "nothing kept";
    EXPECT_EQ(server.transactions().saveKeyCount(), keys);

    auto const kept = server.transactions().save(demoInvestor, Dict("x"));
    auto const result = client->Get(server.paths().data("/transaction/saved/" + kept + "/false"), headers);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    auto const record = dict::object(dict::parse(result->body).value_or(Dict()), "data");
    EXPECT_EQ(dict::string(record, "transactionId"), kept);
}

// A draft's save key is kept while its draft is: deleted from the saved items, the draft takes its
// key along, and a save under that key afterwards is a new draft, never the deleted one brought
// back. Many drafts saved and deleted leave the store's keys as they were.
TEST_F(SavedItemsRoutesTest, aDeletedDraftsKeyGoesWithIt)
{
    auto& store = server.transactions();
    auto const keys = store.saveKeyCount();
    Dict const draft { { "formType", "SWITCH" }, { "brokerCode", "ARN-10001" } };
    auto idOf = [](Dict const& reply) { return dict::string(dict::object(reply, "data"), "transactionId").value_or(""); };
    for (int round = 0; round < 30; ++round) {
        auto [status, reply] = save("/transaction/switch/save", with(draft, "idempotencyKey", "K-" + std::to_string(round)));
        ASSERT_EQ(status, 200) << reply.dump();
        ASSERT_EQ(store.saveKeyCount(), keys + 1);
        ASSERT_EQ(dict::boolean(get("/delete/" + idOf(reply)), "status"), true);
        ASSERT_EQ(store.saveKeyCount(), keys) << "the key went with its draft";
    }

    auto const first = idOf(save("/transaction/switch/save", with(draft, "idempotencyKey", "K-again")).second);
    ASSERT_EQ(dict::boolean(get("/delete/" + first), "status"), true);
    auto const second = idOf(save("/transaction/switch/save", with(with(draft, "euinOpted", "N"), "idempotencyKey", "K-again")).second);
    EXPECT_NE(second, first) << "a new draft";
    EXPECT_FALSE(store.find(demoInvestor, first)) << "the deleted one stays deleted";
    EXPECT_EQ(dict::string(dict::object(get("/transaction/saved/" + second + "/false"), "data"), "euinOpted"), "N");
    EXPECT_EQ(idOf(save("/transaction/switch/save", with(draft, "idempotencyKey", "K-again")).second), second)
        << "the key finds its new draft";
    EXPECT_EQ(listed().front(), second);
    EXPECT_EQ(std::ranges::count(listed(), first), 0);
    EXPECT_EQ(store.saveKeyCount(), keys + 1);
}

// A save key is at most 128 characters, counted as characters: a longer one is refused in words
// and keeps nothing, on a transaction's save as on a folio's.
TEST_F(SavedItemsRoutesTest, aSaveKeyPastItsBoundIsRefused)
{
    auto const transactionRefusal = server::filledIn(server.message("savedItems.json", "saveKeyTooLong"), "{limit}", "128");
    auto const folioRefusal = server::filledIn(server.message("folio.json", "saveKeyTooLong"), "{limit}", "128");
    EXPECT_NE(transactionRefusal.find("128 characters"), std::string::npos);
    auto repeated = [](std::string const& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    auto const newInvestor = bearer("new.investor");
    struct Case {
        std::string key;
        bool taken;
    };
    auto& store = server.transactions();
    std::string const acute = "\xc3\xa9"; // two bytes, one character
    Case const cases[] = { { repeated("k", 128), true }, { repeated("k", 129), false }, { repeated(acute, 128), true },
        { repeated(acute, 129), false } };
    for (auto const& c : cases) {
        auto const& key = c.key;
        SCOPED_TRACE(std::to_string(key.size()) + " bytes");
        auto const saved = store.saved(demoInvestor).size();
        auto const keys = store.saveKeyCount();
        for (auto const* path : saveRoutes) {
            SCOPED_TRACE(path);
            auto [status, reply] = save(path, Dict { { "formType", "SWITCH" }, { "idempotencyKey", key } });
            // Every route's own part may refuse a body without a folio; only the key's refusal is asked of it.
            if (!c.taken) {
                EXPECT_EQ(status, 400);
                EXPECT_EQ(dict::string(reply, "message"), transactionRefusal);
            } else {
                EXPECT_NE(dict::string(reply, "message"), transactionRefusal);
            }
        }
        if (!c.taken) {
            EXPECT_EQ(store.saved(demoInvestor).size(), saved) << "nothing kept";
            EXPECT_EQ(store.saveKeyCount(), keys);
        }

        auto const drafts = server.folioDrafts().drafts("new.investor").size();
        auto [status, reply] = save("/folio/saveFolio", Dict { { "holdmode", "SINGLE" }, { "idempotencyKey", key } }, newInvestor);
        EXPECT_EQ(reply["status"], c.taken) << reply.dump();
        EXPECT_EQ(server.folioDrafts().drafts("new.investor").size(), drafts + (c.taken ? 1 : 0));
        if (!c.taken) {
            EXPECT_EQ(status, 400);
            EXPECT_EQ(dict::string(reply, "message"), folioRefusal);
        }
    }
    auto const switchKey = repeated("s", 128);
    auto [status, reply] = save("/transaction/switch/save", Dict { { "formType", "SWITCH" }, { "idempotencyKey", switchKey } });
    EXPECT_EQ(status, 200) << reply.dump();
    EXPECT_TRUE(store.savedUnder(demoInvestor, "/transaction/switch/save key " + switchKey)) << "a key of 128 finds its draft";
}

TEST_F(SavedItemsRoutesTest, favouritesFilterByTypeAndLeaveWhenDeleted)
{
    Dict all { { "transactionType", "ALL" }, { "fromDate", "" }, { "toDate", "" } };
    EXPECT_EQ(ids(post("/transaction/favourite/get/all", all), "result", "transactionId").size(), 5u);
    Dict switches { { "transactionType", "SWITCH" }, { "fromDate", "" }, { "toDate", "" } };
    EXPECT_EQ(ids(post("/transaction/favourite/get/all", switches), "result", "transactionId"), (std::vector<std::string> { "FV3" }));
    Dict days { { "transactionType", "ALL" }, { "fromDate", "02-Dec-2026" }, { "toDate", "04-Dec-2026" } };
    EXPECT_EQ(ids(post("/transaction/favourite/get/all", days), "result", "transactionId"), (std::vector<std::string> { "FV4", "FV3", "FV2" }));
    Dict reversed { { "transactionType", "ALL" }, { "fromDate", "04-Dec-2026" }, { "toDate", "02-Dec-2026" } };
    EXPECT_TRUE(ids(post("/transaction/favourite/get/all", reversed), "result", "transactionId").empty());
    EXPECT_EQ(dict::string(dict::object(get("/transaction/saved/FV1/false"), "data"), "id"), "FV1");
    EXPECT_EQ(dict::boolean(get("/deleteFavouriteTransaction/FV3"), "status"), true);
    EXPECT_TRUE(ids(post("/transaction/favourite/get/all", switches), "result", "transactionId").empty());
}

// The last marked leads, a favourite marked again comes back to the top, and the fixture's follow
// by their day, newest first.
TEST_F(SavedItemsRoutesTest, favouritesNewestFirst)
{
    auto& store = server.transactions();
    auto first = store.save("demo.investor", Dict { { "formType", "REDEMPTION" } });
    auto second = store.save("demo.investor", Dict { { "formType", "PURCHASE" } });
    auto listed = [this] {
        return ids(post("/transaction/favourite/get/all", Dict { { "transactionType", "ALL" }, { "fromDate", "" }, { "toDate", "" } }),
            "result", "transactionId");
    };
    EXPECT_EQ(listed(), (std::vector<std::string> { "FV5", "FV4", "FV3", "FV2", "FV1" }));
    ASSERT_TRUE(store.markFavourite("demo.investor", first));
    ASSERT_TRUE(store.markFavourite("demo.investor", second));
    EXPECT_EQ(listed(), (std::vector<std::string> { second, first, "FV5", "FV4", "FV3", "FV2", "FV1" }));
    ASSERT_TRUE(store.markFavourite("demo.investor", first));
    EXPECT_EQ(listed(), (std::vector<std::string> { first, second, "FV5", "FV4", "FV3", "FV2", "FV1" }));
}

// A favourite marked in the app leaves the list when deleted, as the fixture's do; its
// transaction stays. Only a favourite of the investor's own can go, and only once.
TEST_F(SavedItemsRoutesTest, aFavouriteMarkedInTheAppCanBeDeleted)
{
    auto made = server.transactions().save(demoInvestor, Dict { { "formType", "PURCHASE" }, { "folioNumber", "1029384756" } });
    auto others = server.transactions().save("existing.investor", Dict { { "formType", "PURCHASE" } });
    ASSERT_EQ(dict::boolean(get("/makeFavouriteTransaction/" + made), "status"), true);
    ASSERT_TRUE(server.transactions().markFavourite("existing.investor", others));
    auto listed = [this] {
        return ids(post("/transaction/favourite/get/all", Dict { { "transactionType", "ALL" }, { "fromDate", "" }, { "toDate", "" } }),
            "result", "transactionId");
    };
    ASSERT_EQ(listed().front(), made);

    EXPECT_EQ(dict::boolean(get("/deleteFavouriteTransaction/" + others), "status"), false) << "another investor's";
    EXPECT_EQ(dict::boolean(get("/deleteFavouriteTransaction/" + made), "status"), true);
    EXPECT_EQ(listed(), (std::vector<std::string> { "FV5", "FV4", "FV3", "FV2", "FV1" }));
    EXPECT_EQ(dict::boolean(get("/deleteFavouriteTransaction/" + made), "status"), false) << "a favourite no more";
    EXPECT_TRUE(server.transactions().find(demoInvestor, made)) << "the transaction stays";
}

TEST_F(SavedItemsRoutesTest, unclaimedPayoutsOfAFolioByScheme)
{
    auto all = dict::object(post("/folio/unclaimed/info", Dict { { "folioNumber", "1029384756" }, { "schemeCode", "ALL" } }), "data");
    EXPECT_EQ(dict::array(all, "unClaimedDividends").size(), 2u);
    EXPECT_EQ(dict::array(all, "unClaimedRedemptions").size(), 1u);
    auto one = dict::object(post("/folio/unclaimed/info", Dict { { "folioNumber", "1029384756" }, { "schemeCode", "DB01G" } }), "data");
    EXPECT_EQ(dict::array(one, "unClaimedDividends").size(), 1u);
    EXPECT_TRUE(dict::array(one, "unClaimedRedemptions").empty());
}

}
