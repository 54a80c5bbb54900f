// The stand-in server's saved items over real sockets: the lists, a record fetched again, the
// deletes that last while the server runs (the drafted folios are the folio routes').
#include "tests/unit/server/RouteTest.h"

#include "server/TransactionStore.h"

namespace {

class SavedItemsRoutesTest : public RouteTest {
protected:
    static std::vector<std::string> ids(Dict const& reply, char const* list, char const* key)
    {
        std::vector<std::string> found;
        for (auto const& item : dict::array(dict::object(reply, "data"), list))
            found.push_back(dict::string(item, key).value_or(""));
        return found;
    }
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
// investor's is refused on every one of these routes.
TEST_F(SavedItemsRoutesTest, aFirstPageSavedBeforeItsFolioIsChosenIsListed)
{
    struct Case {
        char const* path;
        char const* formType;
        char const* kind;
    };
    Case const cases[] = { { "/transaction/switch/save", "SWITCH", "Switch" }, { "/transaction/stp/save", "STP", "STP" },
        { "/transaction/dtp/save", "DTP", "DTP" } };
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
        draft["folioNumber"] = "4455667788";
        auto refused = post(c.path, draft);
        EXPECT_EQ(refused["status"], false);
        EXPECT_EQ(dict::string(refused, "message"), "Folio not found.");
        EXPECT_EQ(server.transactions().saved("demo.investor").size(), before) << "nothing kept";
    }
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
