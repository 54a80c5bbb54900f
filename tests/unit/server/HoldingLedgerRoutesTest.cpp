// The stand-in server's holdings as a ledger, over real sockets: a redemption, switch-out,
// instant redemption or rollover takes its units from the holding's free units as it is
// approved, so money that is no longer there is refused, and every figure shows what is left.
#include "tests/unit/server/RouteTest.h"

#include "server/HoldingStore.h"
#include "server/TransactionStore.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <cmath>
#include <thread>
#include <vector>

namespace {

class HoldingLedgerRoutesTest : public RouteTest {
protected:
    static constexpr char const* folio = "1029384756";

    /// The scheme value page's figures of the folio's holding.
    Dict value(std::string const& code)
    {
        return dict::object(post("/transaction/folio/scheme-value", { { "folioNo", folio }, { "schemeCode", code } }), "data");
    }
    double freeAmount(std::string const& code) { return dict::number(value(code), "freeValueAmount").value_or(-1); }

    /// Every record the investor has: approvals add one, refusals none.
    std::size_t records() { return server.transactions().all(demoInvestor).size(); }
    std::size_t rollovers()
    {
        return dict::array(dict::object(post("/rollover/get/all", { { "folioNo", folio } }), "data"), "registered").size();
    }

    /// Approves each body on its path in turn from `count` threads released together, each under
    /// its own key (or all under `oneKey`); gives how many were approved.
    int approvedAtOnce(int count, std::vector<std::pair<char const*, Dict>> const& approvals, std::string const& oneKey = {})
    {
        std::barrier start(count);
        std::atomic<int> approved = 0;
        {
            std::vector<std::jthread> running;
            for (int index = 0; index < count; ++index) {
                running.emplace_back([&, index] {
                    httplib::Client own("127.0.0.1", server.port());
                    auto const& [path, body] = approvals[std::size_t(index) % approvals.size()];
                    auto keyed = with(body, "idempotencyKey", oneKey.empty() ? "AT-ONCE-" + std::to_string(index) : oneKey);
                    start.arrive_and_wait();
                    auto answer = json(own.Post(server.paths().data(path), headers, keyed.dump(), "application/json;charset=UTF-8"));
                    if (answer["status"] == true)
                        ++approved;
                });
            }
        }
        return approved;
    }

    // DB01G: 338.61 free units at 25.1042, ₹8,500.53.
    Dict const redemption { { "formType", "REDEMPTION" }, { "folioNumber", folio }, { "schemeCode", "DB01G" }, { "amount", 8500.53 },
        { "units", 0 }, { "payoutId", "P1" } };
    Dict const switchOut { { "formType", "SWITCH" }, { "folioNumber", folio }, { "switchOutSchemeCode", "DB01G" },
        { "switchInSchemeCode", "EQ07G" }, { "amount", 0 }, { "units", 338.61 } };
    // LQ01G: 20 free units at 1250.5, ₹25,010, under the instant limit.
    Dict const instant { { "formType", "REDEMPTION" }, { "isInstantRedemption", true }, { "folioNumber", folio },
        { "schemeCode", "LQ01G" }, { "amount", 25010 }, { "units", 0 }, { "payoutId", "P1" } };
    // FM41G: 8000 free units of 10034.44, the rest locked.
    Dict const rollover { { "folioNumber", folio }, { "rolloverMode", "AllUnits" }, { "schemeCode", "FM41G" }, { "schemeName", "x" },
        { "units", 8000 }, { "amount", 0 } };
};

// Eight at once, each under its own key, of all the free units: one takes them, the rest are
// refused, and only one is recorded.
TEST_F(HoldingLedgerRoutesTest, approvalsAtOnceOfAllTheFreeUnitsApproveOne)
{
    auto before = records();
    EXPECT_EQ(approvedAtOnce(8, { { "/transaction/redemption/approve", redemption } }), 1);
    EXPECT_EQ(records(), before + 1);
    EXPECT_EQ(freeAmount("DB01G"), 0);

    // A switch and a redemption of the same units, at once: EQ01G's 937.412 units, ₹45,212.79.
    auto eq01 = with(with(switchOut, "switchOutSchemeCode", "EQ01G"), "units", 937.412);
    EXPECT_EQ(approvedAtOnce(8, { { "/transaction/switch/approve", eq01 },
                                    { "/transaction/redemption/approve",
                                        with(with(with(redemption, "schemeCode", "EQ01G"), "amount", 0), "units", 937.412) } }),
        1);
    EXPECT_EQ(freeAmount("EQ01G"), 0);
    EXPECT_EQ(records(), before + 2);

    // Under one key, ₹2,000 of EQ03G's ₹13,352.75: every approve answers as the first, which
    // alone took its units.
    EXPECT_EQ(approvedAtOnce(8, { { "/transaction/redemption/approve", with(with(redemption, "schemeCode", "EQ03G"), "amount", 2000) } },
                  "ONE-KEY"),
        8);
    EXPECT_EQ(freeAmount("EQ03G"), 11352.75) << "99.072 units at 20.1874, taken once";
    EXPECT_EQ(records(), before + 3);
}

// The store's own take, from threads with no router between them: the check and the take are
// one step.
TEST_F(HoldingLedgerRoutesTest, takesAtOnceNeverTakeMoreThanIsFree)
{
    constexpr int takers = 8;
    for (int round = 0; round < 20; ++round) {
        server.holdings().seed(server.fixture("holdings.json"), dict::array(server.fixture("investor.json"), "schemes"));
        std::barrier start(takers);
        std::atomic<int> taken = 0;
        {
            std::vector<std::jthread> running;
            for (int index = 0; index < takers; ++index) {
                running.emplace_back([&] {
                    start.arrive_and_wait();
                    // 100 of DB01G's 338.61 units each: three fit.
                    if (server.holdings().take(folio, "DB01G", 0, 100).refusal == server::HoldingStore::Taking::Refusal::none)
                        ++taken;
                });
            }
        }
        EXPECT_EQ(taken, 3);
        EXPECT_NEAR(dict::number(server.holdings().holding(folio, "DB01G"), "freeValueUnits").value_or(0), 38.61, 1e-9);
    }
}

// In turn: what follows an approval of everything free is refused, and so is more than is free
// or what is locked; a refusal records nothing and takes nothing.
TEST_F(HoldingLedgerRoutesTest, whatIsNotFreeIsRefusedAndNothingRecorded)
{
    struct Case {
        char const* why;
        char const* path;
        Dict body;
        bool approved;
        char const* refusal = nullptr; // the message's start, or the message
    };
    auto const beyond = "This is more than the free units of the scheme";
    std::vector<Case> const cases {
        { "ten times the free units", "/transaction/redemption/approve", with(with(redemption, "amount", 0), "units", 3386.1), false, beyond },
        { "₹10^12", "/transaction/redemption/approve", with(redemption, "amount", 1e12), false, beyond },
        { "a negative amount beside units", "/transaction/redemption/approve", with(with(redemption, "amount", -100), "units", 10), false,
            server::oneValueMessage },
        { "both an amount and units", "/transaction/redemption/approve", with(with(redemption, "amount", 100), "units", 10), false,
            server::oneValueMessage },
        { "less than a thousandth of a unit", "/transaction/switch/approve", with(switchOut, "units", 0.0004), false,
            "The value switched must be at least" },
        { "an amount that is no number", "/transaction/redemption/approve", with(redemption, "amount", "8500.53"), false },
        { "a tax saver's locked units", "/transaction/redemption/approve", with(redemption, "schemeCode", "TX01G"), false,
            server::lockedUnitsMessage },
        // Refused as locked, or as a source not open for switch, whichever the catalogue says first.
        { "the locked units switched", "/transaction/switch/approve", with(switchOut, "switchOutSchemeCode", "TX01G"), false },
        { "a switch of every free unit", "/transaction/switch/approve", switchOut, true },
        { "a redemption of the units it took", "/transaction/redemption/approve", with(redemption, "amount", 100), false,
            server::pendingUnitsMessage },
        { "an instant redemption of the whole free value", "/transaction/instant/redemption/approve", instant, true },
        // Nothing free is no matter of the instant limit.
        { "and again", "/transaction/instant/redemption/approve", with(instant, "amount", 5000), false, server::pendingUnitsMessage },
        { "a rollover of 100.0004 units", "/rollover/create", with(with(rollover, "rolloverMode", "NoOfUnits"), "units", 100.0004), false,
            server::finerUnitsMessage },
        { "a rollover of all the free units", "/rollover/create", rollover, true },
        { "a second one", "/rollover/create", with(rollover, "units", 1), false },
        { "a rollover by amount", "/rollover/create", with(with(rollover, "rolloverMode", "Amount"), "amount", 100), false },
        // The rest are locked, but what a person just did holds the free ones.
        { "a redemption of the rolled over units", "/transaction/redemption/approve", with(redemption, "schemeCode", "FM41G"), false,
            server::pendingUnitsMessage },
        // EQ03G: 661.44 units, all free; the store keeps thousandths.
        { "661.4404 units of 661.44", "/transaction/redemption/approve",
            with(with(with(redemption, "schemeCode", "EQ03G"), "amount", 0), "units", 661.4404), false, server::finerUnitsMessage },
        { "and switched", "/transaction/switch/approve", with(with(switchOut, "switchOutSchemeCode", "EQ03G"), "units", 100.0001), false,
            server::finerUnitsMessage },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto before = records();
        auto rolledOver = rollovers();
        auto answer = post(c.path, c.body);
        ASSERT_EQ(answer["status"], c.approved) << answer.dump();
        if (!c.approved) {
            EXPECT_EQ(records(), before) << "nothing recorded";
            EXPECT_EQ(rollovers(), rolledOver);
        }
        if (c.refusal) {
            EXPECT_TRUE(dict::string(answer, "message").value_or("").starts_with(c.refusal)) << answer.dump();
        }
    }
    EXPECT_EQ(freeAmount("DB01G"), 0);
    EXPECT_EQ(freeAmount("LQ01G"), 0);
    EXPECT_EQ(dict::number(value("FM41G"), "freeValueUnits"), 0);
    EXPECT_EQ(dict::number(value("FM41G"), "lockedValueUnits"), 2034.44) << "locked units stay locked";
    EXPECT_EQ(dict::number(value("TX01G"), "lockedValueUnits"), 478.088);
    EXPECT_EQ(dict::number(value("EQ03G"), "freeValueUnits"), 661.44) << "units refused take nothing";

    // An amount worth less than a thousandth of a unit still takes one: paid out a million
    // times, it cannot leave the units where they were.
    auto eq03 = dict::number(value("EQ03G"), "freeValueUnits").value_or(0);
    ASSERT_EQ(server.holdings().take(folio, "EQ03G", 0.01, 0).units, 1);
    EXPECT_NEAR(dict::number(value("EQ03G"), "freeValueUnits").value_or(0), eq03 - 0.001, 1e-9);
}

// Units are whole thousandths however large the value: a digit past the thousandth is refused
// and takes nothing; an exact thousandth takes exactly that, and the record says what was taken.
TEST_F(HoldingLedgerRoutesTest, unitsAreWholeThousandthsAndTakenExactly)
{
    auto rolloverOf = [this](double units) { return with(with(rollover, "rolloverMode", "NoOfUnits"), "units", units); };
    auto redemptionOf = [this](char const* code, double units) { return with(with(with(redemption, "schemeCode", code), "amount", 0), "units", units); };
    struct Case {
        char const* why;
        char const* path;
        Dict body;
        char const* code; // the holding taken from
        bool approved;
        double freeAfter;
        char const* refusal = nullptr;
    };
    std::vector<Case> const cases {
        { "a switch of 50.000000001 of 338.61", "/transaction/switch/approve", with(switchOut, "units", 50.000000001), "DB01G", false, 338.61,
            server::finerUnitsMessage },
        { "a rollover of 7989.998999 of 8000", "/rollover/create", rolloverOf(7989.998999), "FM41G", false, 8000, server::finerUnitsMessage },
        { "a redemption of 1455.6639999 of 1455.664", "/transaction/redemption/approve", redemptionOf("EQ02G", 1455.6639999), "EQ02G", false,
            1455.664, server::finerUnitsMessage },
        { "a redemption of 1000.0000001", "/transaction/redemption/approve", redemptionOf("EQ02G", 1000.0000001), "EQ02G", false, 1455.664,
            server::finerUnitsMessage },
        { "units past any count", "/transaction/redemption/approve", redemptionOf("EQ02G", 1e300), "EQ02G", false, 1455.664,
            "This is more than the free units" },
        { "a switch of 50.001", "/transaction/switch/approve", with(switchOut, "units", 50.001), "DB01G", true, 288.609 },
        { "a rollover of 7989.999", "/rollover/create", rolloverOf(7989.999), "FM41G", true, 10.001 },
        { "a redemption of 1455.663", "/transaction/redemption/approve", redemptionOf("EQ02G", 1455.663), "EQ02G", true, 0.001 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto before = records();
        auto answer = post(c.path, c.body);
        ASSERT_EQ(answer["status"], c.approved) << answer.dump();
        EXPECT_EQ(dict::number(value(c.code), "freeValueUnits"), c.freeAfter);
        if (c.refusal) {
            EXPECT_TRUE(dict::string(answer, "message").value_or("").starts_with(c.refusal)) << answer.dump();
            EXPECT_EQ(records(), before) << "nothing recorded";
        }
        if (!c.approved || std::string(c.path) == "/rollover/create")
            continue;
        auto recorded = server.transactions().find(demoInvestor, dict::string(dict::object(answer, "data"), "data").value_or(""));
        ASSERT_TRUE(recorded);
        EXPECT_EQ(dict::number(recorded->body, "units"), dict::number(c.body, "units")) << "recorded as sent";
        EXPECT_EQ(dict::number(recorded->body, "unitsTaken"), dict::number(c.body, "units")) << "and as taken";
    }
    auto registered = dict::array(dict::object(post("/rollover/get/all", { { "folioNo", folio } }), "data"), "registered");
    ASSERT_FALSE(registered.empty());
    EXPECT_EQ(dict::string(registered[0], "amountOrUnits"), "7989.999");
}

// What is left after ₹2,000 of ₹8,500.53: every figure that shows the holding shows it, the
// refusal names it, and a repeat under the key answers the first approval without taking again.
TEST_F(HoldingLedgerRoutesTest, everyFigureShowsWhatIsLeftAndARepeatTakesNothing)
{
    auto portfolioRow = [this](std::string const& code) {
        auto rows = dict::array(dict::object(post("/folio/portfolio", { { "folioNumber", folio }, { "pageIndex", 0 }, { "pageLimit", 100 },
                                                                          { "schemeType", "ALL" } }),
                                    "data"),
            "portfolioDTOs");
        auto found = std::ranges::find_if(rows, [&](Dict const& row) { return dict::string(row, "schemeCode") == code; });
        return found == rows.end() ? Dict::object() : *found;
    };
    auto marketValue = [this] {
        return dict::number(dict::object(dict::object(post("/dashboard/widgets/investment", Dict::object()), "data"), "constantDataDTO"),
            "totalCurrentValue")
            .value_or(0);
    };
    auto instantMaximum = [this](std::string const& code) {
        auto schemes = dict::array(dict::object(get(std::string("/scheme/") + folio + "/instantRedemption"), "data"), "schemeList");
        auto found = std::ranges::find_if(schemes, [&](Dict const& row) { return dict::string(row, "schemeCode") == code; });
        return found == schemes.end() ? std::string() : dict::string(*found, "maxAmount").value_or("");
    };
    auto market = marketValue();

    auto keyed = with(with(redemption, "amount", 2000), "idempotencyKey", "TWO-THOUSAND");
    auto first = post("/transaction/redemption/approve", keyed);
    ASSERT_EQ(first["status"], true) << first.dump();
    auto before = records();
    EXPECT_EQ(post("/transaction/redemption/approve", keyed), first) << "the repeat gets the first answer";
    EXPECT_EQ(records(), before);

    auto left = value("DB01G");
    EXPECT_EQ(dict::number(left, "freeValueAmount"), 6500.53) << "₹2,000 is 79.668 units at 25.1042, taken once";
    EXPECT_EQ(dict::number(left, "freeValueUnits"), 258.942);
    EXPECT_EQ(dict::number(left, "totalCurrentValueUnits"), 258.942);
    auto row = portfolioRow("DB01G");
    EXPECT_EQ(dict::number(row, "totalUnit"), 258.942);
    EXPECT_EQ(dict::number(row, "currentValue"), 6500.53);
    EXPECT_NEAR(marketValue(), market - 2000, 0.01);

    auto refused = post("/transaction/redemption/approve", with(redemption, "amount", 8000));
    EXPECT_EQ(refused["status"], false);
    EXPECT_EQ(dict::string(refused, "message"),
        "This is more than the free units of the scheme after your pending transactions. Free now: ₹6,500.53 (258.942 units).");
    EXPECT_EQ(post("/transaction/redemption/approve", with(redemption, "amount", 6500.53))["status"], true) << "all that is left";
    EXPECT_EQ(freeAmount("DB01G"), 0);

    // A refused approval gives back what it took: a saved id that is not the investor's.
    EXPECT_EQ(post("/transaction/redemption/approve", with(with(instant, "isInstantRedemption", false), "id", "T-UNKNOWN"))["status"], false);
    EXPECT_EQ(freeAmount("LQ01G"), 25010);

    // The instant limit and the rollover's folios follow.
    EXPECT_EQ(post("/transaction/instant/redemption/approve", with(instant, "amount", 20000))["status"], true);
    EXPECT_EQ(instantMaximum("LQ01G"), "5009.50") << "₹20,000 is 15.994 units at 1250.5: 4.006 are left";
    ASSERT_EQ(post("/rollover/create", with(rollover, "units", 6000))["status"], true);
    auto schemes = dict::array(dict::object(get("/rollover/applicable"), "data"), "schemes");
    auto fm41 = std::ranges::find_if(schemes, [](Dict const& each) { return dict::string(each, "schemeCode") == "FM41G"; });
    ASSERT_NE(fm41, schemes.end());
    auto holders = dict::array(*fm41, "folioDetails");
    auto held = std::ranges::find_if(holders, [](Dict const& each) { return dict::string(each, "folioNumber") == folio; });
    ASSERT_NE(held, holders.end());
    EXPECT_EQ(dict::number(dict::object(*held, "currentValue"), "freeValueUnits"), 2000);
}

// A switch credits its target at once with the units the value taken buys at the target's NAV,
// rounded down to the thousandth: a new holding of the folio when it held none. The folio keeps
// its value within a rupee, and every reader of the holdings shows the target.
TEST_F(HoldingLedgerRoutesTest, aSwitchCreditsItsTargetAndTheFolioKeepsItsValue)
{
    auto folioValue = [this] {
        return dict::number(dict::object(dict::object(post("/folio/portfolio", { { "folioNumber", folio }, { "pageIndex", 0 },
                                                                                 { "pageLimit", 100 }, { "schemeType", "ALL" } }),
                                             "data"),
                                "portfolioConstantDataDTO"),
            "totalCurrentValue")
            .value_or(0);
    };
    auto units = [this](std::string const& code) { return dict::number(value(code), "totalCurrentValueUnits").value_or(0); };
    auto listedIn = [this](char const* path, Dict const& body, char const* list, std::string const& code) {
        auto rows = dict::array(dict::object(post(path, body), "data"), list);
        return std::ranges::any_of(rows, [&](Dict const& row) { return dict::string(row, "schemeCode") == code; });
    };
    struct Case {
        char const* why;
        char const* source;
        char const* target;
        double amount;
        double units;
        double sourceNav;
        double targetNav;
        bool held;
    };
    // The two: ₹2,000 into a Focused Equity plan the folio lacks, and all of Large Cap
    // into the Value Fund.
    Case const cases[] = {
        { "₹2,000 of Mid Cap into Focused Equity, not held", "EQ02G", "EQ05G", 2000, 0, 110.3541, 30.9193, false },
        { "all of Large Cap into the Value Fund, not held", "EQ01G", "EQ07G", 0, 937.412, 48.2315, 64.3187, false },
        { "₹1,500.50 of Short Term Debt into Gilt, held", "DB01G", "DB03G", 1500.5, 0, 25.1042, 64.0842, true },
        { "all of Small Cap into Flexi Cap, held", "EQ03G", "EQ04G", 0, 661.44, 20.1874, 91.7067, true },
        { "into a dividend plan not held, reinvested", "EQ06G", "EQ07D", 5000, 0, 48.2305, 24.9561, false },
    };
    auto schemeCount = [this] {
        return dict::integer(dict::object(post("/dashboard/widgets/investment", Dict::object()), "data"), "schemeCount").value_or(0);
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        double const before = folioValue();
        double const sourceUnits = units(c.source);
        double const targetUnits = c.held ? units(c.target) : 0;
        auto const count = schemeCount();
        ASSERT_EQ(c.held, !value(c.target).empty());

        auto body = with(with(with(with(switchOut, "switchOutSchemeCode", c.source), "switchInSchemeCode", c.target), "amount", c.amount),
            "units", c.units);
        body["dividendOption"] = "Y";
        auto answer = post("/transaction/switch/approve", body);
        ASSERT_EQ(answer["status"], true) << answer.dump();

        double const taken = c.units > 0 ? c.units : std::ceil(c.amount / c.sourceNav * 1000 - 1e-6) / 1000;
        double const bought = std::floor(taken * c.sourceNav / c.targetNav * 1000 + 1e-6) / 1000;
        EXPECT_NEAR(units(c.source), sourceUnits - taken, 1e-9);
        EXPECT_NEAR(units(c.target), targetUnits + bought, 1e-9);
        EXPECT_NEAR(folioValue(), before, 1.0) << "the value moved, none lost";
        EXPECT_EQ(schemeCount(), count + (c.held ? 0 : 1));

        auto record = server.transactions().find(demoInvestor, dict::string(dict::object(answer, "data"), "data").value_or(""));
        ASSERT_TRUE(record);
        EXPECT_NEAR(dict::number(record->body, "unitsTaken").value_or(0), taken, 1e-9) << "the record names the units taken";

        // The holdings list, the flows' scheme lists and the redemption's approval know the target.
        EXPECT_TRUE(listedIn("/folio/portfolio", { { "folioNumber", folio }, { "pageIndex", 0 }, { "pageLimit", 100 }, { "schemeType", "ALL" } },
            "portfolioDTOs", c.target));
        EXPECT_TRUE(listedIn("/folio/schemes", { { "folioNumber", folio }, { "transactionType", "switch" } }, "schemes", c.target));
        EXPECT_TRUE(listedIn("/profile/folio/details", { { "folioNumber", folio } }, "investments", c.target));
        auto redeemed = post("/transaction/redemption/approve",
            with(with(with(redemption, "schemeCode", c.target), "amount", 0), "units", std::min(bought, 1.0)));
        EXPECT_EQ(redeemed["status"], true) << redeemed.dump();
    }
    auto options = dict::array(dict::object(get(std::string("/") + folio + "/scheme/reinvest"), "data"), "reinvestSchemeDTOs");
    auto eq07d = std::ranges::find_if(options, [](Dict const& row) { return dict::string(row, "schemeCode") == "EQ07D"; });
    ASSERT_NE(eq07d, options.end()) << "a new dividend plan takes a change of option";
    EXPECT_EQ(dict::string(*eq07d, "reinvest"), "Y");
}

}
