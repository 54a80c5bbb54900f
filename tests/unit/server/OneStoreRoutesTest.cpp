// The stand-in server as one store, over real sockets: what the app saves is listed in the saved
// items, newest first; the fixture's saved items resume to an approval; what is approved leads the
// history, its summary and the dashboard's counts; the dashboard and the portfolio show one
// market value.
#include "tests/unit/server/OneStoreRoutesTest.h"

#include "server/TransactionStore.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

namespace {

TEST_F(OneStoreRoutesTest, aSaveIsListedFirstAndItsApprovalLeadsTheHistory)
{
    auto id = dict::string(data(post("/transaction/redemption/save", redemption)), "transactionId").value_or("");
    ASSERT_FALSE(id.empty());
    auto rows = savedRows();
    ASSERT_EQ(rows.size(), 4u) << "the fixture's three and the new one";
    EXPECT_EQ(rows[0], (Dict { { "transactionId", id }, { "compositeTransactionId", "C" + id }, { "status", "SAVED" },
                          { "transactionType", "REDEMPTION" }, { "initiateDate", today }, { "schemeName", "ZORV Large Cap Fund - Growth" },
                          { "type", "Redemption" } }));

    auto body = redemption;
    body["id"] = id;
    ASSERT_EQ(post("/transaction/redemption/approve", body)["status"], true);
    for (auto const& row : savedRows())
        EXPECT_NE(dict::string(row, "transactionId"), id) << "an approved transaction is no longer unfinished";

    auto latest = firstOfHistory();
    EXPECT_EQ(dict::string(latest, "transactionsId"), id);
    EXPECT_EQ(dict::string(latest, "transactionType"), "REDEMPTION");
    EXPECT_EQ(dict::string(latest, "transactionStatus"), "PENDING");
    EXPECT_EQ(dict::string(latest, "scheme"), "ZORV Large Cap Fund - Growth");
    EXPECT_EQ(dict::string(latest, "folioNumber"), "1029384756");
    EXPECT_EQ(dict::number(latest, "amount"), 1200);
    EXPECT_EQ(dict::string(latest, "date"), today);
    EXPECT_EQ(dict::integer(history("ALL"), "totalTransactions"), 46);

    auto summary = data(post("/transaction/summary", { { "folioNumber", "1029384756" }, { "uuid", id } }));
    EXPECT_EQ(dict::string(summary, "type"), "REDEMPTION");
    EXPECT_EQ(dict::string(summary, "status"), "PENDING");
    EXPECT_EQ(dict::string(summary, "transactionDate"), today);
    EXPECT_EQ(dict::number(summary, "amount"), 1200);
    EXPECT_EQ(post("/transaction/summary", { { "folioNumber", "5647382910" }, { "uuid", id } })["status"], false);

    // Units go to the history as sent, with no amount made up.
    auto units = redemption;
    units.erase("amount");
    units["units"] = 12.345;
    ASSERT_EQ(post("/transaction/redemption/approve", units)["status"], true);
    latest = firstOfHistory();
    EXPECT_EQ(dict::number(latest, "units"), 12.345);
    EXPECT_FALSE(latest.contains("amount"));
    EXPECT_EQ(dict::string(latest, "transactionType"), "REDEMPTION");

    // A flow told apart by its body: a flex STP saved through the STP route.
    auto flex = post("/transaction/stp/save", { { "formType", "STP" }, { "stpType", "T" }, { "folioNumber", "1029384756" },
                                                  { "sourceSchemeCode", "LQ01G" }, { "targetSchemeCode", "EQ01G" } });
    ASSERT_EQ(flex["status"], true);
    EXPECT_EQ(dict::string(savedRows().at(0), "transactionType"), "FLEXSTP");
}

// Each of the fixture's unfinished transactions is a record: reopened, then approved by its id.
TEST_F(OneStoreRoutesTest, theFixtureSavedItemsResumeToTheirApproval)
{
    struct Resumed {
        char const* id;
        char const* route;
        Dict body;
        char const* type;
    };
    std::vector<Resumed> const cases {
        { "ST1", "/transaction/redemption/approve", redemption, "REDEMPTION" },
        { "ST2", "/transaction/purchase/approve",
            { { "formType", "PURCHASE" }, { "folioNumber", "1029384756" }, { "schemeCode", "DB01G" }, { "amount", 10000 },
                { "paymentInfo", { { "paymentMode", "OTM" }, { "payoutId", "P7" } } } },
            "PURCHASE" },
        { "ST3", "/transaction/stp/approve",
            { { "formType", "STP" }, { "folioNumber", "1029384756" }, { "sourceSchemeCode", "LQ01G" }, { "targetSchemeCode", "EQ01G" },
                { "amount", 1000 }, { "frequency", "OM" } },
            "STP" },
    };
    for (auto const& each : cases) {
        SCOPED_TRACE(each.id);
        auto record = data(get(std::string("/transaction/saved/") + each.id + "/false"));
        EXPECT_EQ(dict::string(record, "id"), each.id);
        auto body = each.body;
        body["id"] = each.id;
        auto approved = post(each.route, body);
        EXPECT_EQ(approved["status"], true) << approved.dump();
        auto latest = firstOfHistory();
        EXPECT_EQ(dict::string(latest, "transactionsId"), each.id);
        EXPECT_EQ(dict::string(latest, "transactionType"), each.type);
        EXPECT_EQ(dict::string(latest, "date"), today);
    }
    EXPECT_TRUE(savedRows().empty());
    EXPECT_EQ(dict::boolean(get("/delete/ST1"), "status"), false) << "an approved transaction is not a saved item to delete";
}

// Every status tile of the dashboard counts the list it opens: the history of the last fifteen
// days with that status; an approval adds a pending one to both.
TEST_F(OneStoreRoutesTest, eachTileCountsTheListItOpens)
{
    auto from = server::dateText(server.today() - std::chrono::days(15));
    auto check = [&] {
        auto snapshot = data(get("/transaction/recentSnapshot"));
        for (auto const& [status, key] : std::vector<std::pair<char const*, char const*>> { { "PROCESSED", "processedCount" },
                 { "PENDING", "pendingCount" }, { "REVERSED", "reversedCount" }, { "REJECTED", "rejectedCount" },
                 { "PROPOSED", "proposedCount" }, { "ALL", "allCount" } }) {
            SCOPED_TRACE(status);
            EXPECT_EQ(dict::integer(snapshot, key), dict::integer(history(status, from, today), "totalTransactions"));
        }
        return dict::integer(snapshot, "pendingCount").value_or(-1);
    };
    auto pending = check();
    EXPECT_GT(pending, 0);
    ASSERT_EQ(post("/transaction/redemption/approve", redemption)["status"], true);
    EXPECT_EQ(check(), pending + 1);
}

// Every route that reads a folio's holdings reads the ones its holdings list shows: the flows'
// scheme list, the folio details, the change of dividend option and the redemption's approval.
TEST_F(OneStoreRoutesTest, everyReaderOfAFoliosHoldingsSeesTheOnesItLists)
{
    auto codes = [](std::vector<Dict> const& list) {
        std::set<std::string> found;
        for (auto const& each : list)
            found.insert(dict::string(each, "schemeCode").value_or(""));
        return found;
    };
    for (std::string folio : { "1029384756", "5647382910" }) {
        SCOPED_TRACE(folio);
        auto listed = dict::array(
            data(post("/folio/portfolio", { { "folioNumber", folio }, { "pageIndex", 0 }, { "pageLimit", 100 }, { "schemeType", "ALL" } })),
            "portfolioDTOs");
        ASSERT_GE(listed.size(), 15u);
        EXPECT_EQ(codes(dict::array(data(post("/folio/schemes", { { "folioNumber", folio } })), "schemes")), codes(listed));
        EXPECT_EQ(codes(dict::array(data(post("/profile/folio/details", { { "folioNumber", folio } })), "investments")), codes(listed));
        std::set<std::string> dividend;
        for (auto const& holding : listed) {
            auto actions = dict::array(holding, "action");
            if (std::ranges::find(actions, Dict("Change Dividend Option")) != actions.end())
                dividend.insert(dict::string(holding, "schemeCode").value_or(""));
        }
        EXPECT_EQ(codes(dict::array(data(get("/" + folio + "/scheme/reinvest")), "reinvestSchemeDTOs")), dividend);
        for (auto const& code : codes(listed)) {
            // Refused for its bank, which the approval checks after the holding.
            auto refused = post("/transaction/redemption/approve",
                { { "formType", "REDEMPTION" }, { "folioNumber", folio }, { "schemeCode", code }, { "units", 1 }, { "payoutId", "none" } });
            EXPECT_EQ(dict::string(refused, "message"), server.message("redemption.json", "noBank")) << code;
        }
    }
}

// Each holding's return (XIRR) agrees with its gain as the holdings list shows it: of its sign, and
// of about what the gain comes to a year when held one to five years.
TEST_F(OneStoreRoutesTest, eachHoldingsReturnAgreesWithItsGain)
{
    for (std::string folio : { "1029384756", "5647382910" }) {
        auto listed = dict::array(
            data(post("/folio/portfolio", { { "folioNumber", folio }, { "pageIndex", 0 }, { "pageLimit", 100 }, { "schemeType", "ALL" } })),
            "portfolioDTOs");
        ASSERT_GE(listed.size(), 15u);
        for (auto const& holding : listed) {
            SCOPED_TRACE(folio + " " + dict::string(holding, "scheme").value_or(""));
            double const cost = dict::number(holding, "purchaseValue").value_or(0);
            ASSERT_GT(cost, 0);
            double const gain = dict::number(holding, "currentValue").value_or(0) / cost - 1;
            double const irr = dict::number(holding, "irr").value_or(0) / 100;
            auto yearly = [gain](double years) { return std::pow(1 + gain, 1 / years) - 1; };
            auto const [least, most] = std::minmax({ yearly(5), yearly(1) });
            EXPECT_EQ(irr > 0, gain > 0) << irr << " on a gain of " << gain;
            // A hundredth of a percent: the figures' rounding.
            EXPECT_GE(irr, least - 1e-4) << "gain " << gain;
            EXPECT_LE(irr, most + 1e-4) << "gain " << gain;
        }
    }
}

// The dashboard's totals are the portfolio's, its classes add up to them, and every scheme it
// (or the rollover) names is one the catalogue serves.
TEST_F(OneStoreRoutesTest, theDashboardShowsThePortfoliosMarketValue)
{
    auto portfolio = dict::object(data(post("/folio/portfolio", { { "pageIndex", 0 }, { "pageLimit", 20 }, { "schemeType", "ALL" } })),
        "portfolioConstantDataDTO");
    auto snapshot = data(post("/dashboard/widgets/investment", Dict::object()));
    auto totals = dict::object(snapshot, "constantDataDTO");
    EXPECT_EQ(dict::number(totals, "totalCurrentValue"), dict::number(portfolio, "totalCurrentValue"));
    EXPECT_EQ(dict::number(totals, "totalPurchaseValue"), dict::number(portfolio, "totalPurchaseValue"));
    EXPECT_EQ(dict::integer(snapshot, "schemeCount"), 49);

    std::set<std::string> catalogue;
    for (auto const& scheme : dict::array(data(get("/scheme")), "schemeList"))
        catalogue.insert(dict::string(scheme, "schemeName").value_or(""));
    double classes = 0;
    double percent = 0;
    std::set<std::string> types;
    for (auto const& row : dict::array(dict::object(snapshot, "schemesResponseDTO"), "aumAndSchemesStatsList")) {
        auto type = dict::string(row, "aumType").value_or("");
        types.insert(type);
        if (type == "Total") {
            EXPECT_EQ(dict::number(row, "amount"), dict::number(portfolio, "totalCurrentValue"));
            continue;
        }
        classes += dict::number(row, "amount").value_or(0);
        percent += dict::number(row, "percentage").value_or(0);
        auto top = dict::array(row, "topSchemesList");
        EXPECT_FALSE(top.empty());
        EXPECT_LE(top.size(), 3u);
        for (auto const& scheme : top)
            EXPECT_TRUE(catalogue.contains(dict::string(scheme, "schemeName").value_or(""))) << scheme.dump();
    }
    EXPECT_EQ(types, (std::set<std::string> { "EQUITY", "DEBT", "LIQUID", "Total" }));
    for (auto const& scheme : dict::array(data(get("/rollover/applicable")), "schemes"))
        EXPECT_TRUE(catalogue.contains(dict::string(scheme, "schemeName").value_or(""))) << "the rollover's plans too";
    EXPECT_NEAR(classes, dict::number(portfolio, "totalCurrentValue").value_or(0), 0.05);
    EXPECT_NEAR(percent, 100, 0.05);

    auto stranger = dict::object(post("/dashboard/widgets/investment", Dict::object(), bearer("someone.else")), "data");
    EXPECT_EQ(dict::number(dict::object(stranger, "constantDataDTO"), "totalCurrentValue"), 0) << "no holdings, no division by zero";
}

// The store on its own: saves newest first, an approval leaves the saved list for the history,
// a seeded id is the fixture's own, and each is dated by the server's day.
TEST(TransactionStore, savedNewestFirstAndApprovedIntoTheHistory)
{
    std::chrono::sys_days const today = std::chrono::year_month_day { std::chrono::year(2031), std::chrono::March, std::chrono::day(4) };
    server::ServerDay const day(today);
    server::TransactionStore store(day, 10);
    server::StoredTransaction seeded { .id = "ST9", .userId = "a", .body = Dict::object() };
    seeded.day = today - std::chrono::days(3);
    store.seed(seeded);
    auto first = store.save("a", Dict { { "formType", "SIP" } });
    auto second = store.save("a", Dict { { "formType", "REDEMPTION" }, { "isInstantRedemption", true } });
    store.save("b", Dict::object());
    auto ids = [](std::vector<server::StoredTransaction> const& list) {
        std::vector<std::string> result;
        for (auto const& each : list)
            result.push_back(each.id);
        return result;
    };
    EXPECT_EQ(ids(store.saved("a")), (std::vector<std::string> { second, first, "ST9" }));
    EXPECT_EQ(store.find("a", second)->type, "INSTANTREDEMPTION");
    ASSERT_TRUE(store.update("a", first, Dict { { "formType", "SIP" }, { "amount", 1 } }));
    EXPECT_EQ(ids(store.saved("a")).front(), first) << "a save again makes it the newest";

    ASSERT_TRUE(store.approve("a", "ST9"));
    EXPECT_EQ(ids(store.saved("a")), (std::vector<std::string> { first, second }));
    auto history = store.approved("a");
    ASSERT_EQ(ids(history), (std::vector<std::string> { "ST9" }));
    EXPECT_EQ(history[0].status, "PENDING");
    EXPECT_EQ(history[0].day, today);
    EXPECT_FALSE(store.removeSaved("a", "ST9"));
    EXPECT_FALSE(store.removeSaved("b", first)) << "another investor's id";
    EXPECT_TRUE(store.removeSaved("a", first));
    EXPECT_EQ(ids(store.saved("a")), (std::vector<std::string> { second }));
}

}
