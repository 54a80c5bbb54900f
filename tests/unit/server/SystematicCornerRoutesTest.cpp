// The stand-in server's systematic corner over real sockets: pages by type and status, the
// cancellation summary, a cancellation that sticks, the plans the app registers listed for their
// own investor, the fixture's statuses as their dates make them, and the switch that inflates
// the count.
#include "tests/unit/server/RouteTest.h"

#include "server/TransactionStore.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace {

// Inherits RouteTest's constructors so that a derived fixture can still choose the server's
// options, as FixtureStatusesRoutesTest does with its day. The helpers split a reply into what the
// tests compare: its rows, its first row and its count.
class SystematicCornerRoutesTest : public RouteTest {
protected:
    using RouteTest::RouteTest;

    // Asks for one page of at most 20 plans; pageIndex counts from zero, so index 1 starts at the
    // twenty-first plan. The headers decide whose plans are listed.
    Dict page(std::string const& type, std::string const& status, int pageIndex, httplib::Headers const& as)
    {
        return post("/portfolio/systematic-corner", { { "pageIndex", pageIndex }, { "type", type }, { "status", status }, { "pageLimit", 20 } },
            as);
    }
    Dict page(std::string const& type, std::string const& status, int pageIndex) { return page(type, status, pageIndex, headers); }
    // An empty list gives an empty object, because front() on it would be undefined; the caller's
    // comparisons then fail on the missing fields.
    static Dict firstRow(Dict const& reply)
    {
        auto list = dict::array(dict::object(reply, "data"), "schemeOverviewDTOs");
        return list.empty() ? Dict::object() : list.front();
    }
    static size_t rows(Dict const& reply) { return dict::array(dict::object(reply, "data"), "schemeOverviewDTOs").size(); }
    // A reply without a count gives -1, so it can't pass for an investor with no plans, whose
    // count is 0.
    static long long count(Dict const& reply) { return dict::integer(dict::object(reply, "data"), "count").value_or(-1); }
};

// The 30 running SIPs fill page 0 with 20 and page 1 with the last 10, so page 2 has none. ALL
// lifts the status filter but not the type: 45 SIPs, of which 15 are not running.
TEST_F(SystematicCornerRoutesTest, pagesOfTwentyByTypeAndStatus)
{
    auto first = page("SIP", "ACTIVE", 0);
    EXPECT_EQ(first["status"], true);
    EXPECT_EQ(count(first), 30);
    EXPECT_EQ(rows(first), 20u);
    EXPECT_EQ(rows(page("SIP", "ACTIVE", 1)), 10u);
    EXPECT_EQ(rows(page("SIP", "ACTIVE", 2)), 0u);
    EXPECT_EQ(count(page("SIP", "ALL", 0)), 45);
    EXPECT_GT(count(page("FLEXINDEX", "ALL", 0)), 0);
    auto record = dict::array(dict::object(first, "data"), "schemeOverviewDTOs")[0];
    EXPECT_EQ(dict::string(record, "id"), "SIP0001");
    EXPECT_EQ(dict::string(record, "frequency"), "Monthly");
    EXPECT_EQ(record.contains("sipRegistrationNumber"), false) << "the list sends the plan's overview only";
}

// The order matters: the summary is read while the plan still runs, then the cancellation moves it
// from one status to the other (30 running SIPs become 29), and the repeat finds it already
// cancelled.
TEST_F(SystematicCornerRoutesTest, aCancelledPlanLeavesTheRunningOnesAndCannotBeCancelledTwice)
{
    Dict plan { { "transactionId", "SIP0002" }, { "transactionType", "SIP" } };
    auto summary = post("/transaction/cancel/summary", plan);
    EXPECT_EQ(summary["status"], true);
    EXPECT_EQ(dict::string(dict::object(dict::object(summary, "data"), "summary"), "sipRegistrationNumber"), "SR880001");

    auto cancelled = post("/transaction/cancel", plan);
    EXPECT_EQ(cancelled["status"], true);
    EXPECT_FALSE(dict::string(dict::object(cancelled, "data"), "trnxActionMsg").value_or("").empty());
    EXPECT_EQ(count(page("SIP", "ACTIVE", 0)), 29);
    EXPECT_EQ(count(page("SIP", "CANCELLED", 0)), 6);
    auto again = post("/transaction/cancel", plan);
    EXPECT_EQ(again["status"], false);
    EXPECT_EQ(again["message"], "Not allowed");
    EXPECT_EQ(post("/transaction/cancel", { { "transactionId", "SIP0003" }, { "transactionType", "STP" } })["status"], false)
        << "an id of another type is no plan";
}

// With the switch on only the count changes: 55 plans at 20 a page promise a page 2, yet the 30
// real ones end on page 1, so page 2 comes back empty.
TEST_F(SystematicCornerRoutesTest, theControlSwitchMakesTheCountExceedThePlans)
{
    auto switched = client->Post("/__control/systematic-corner", Dict { { "inflateCount", true } }.dump(), "application/json");
    ASSERT_TRUE(switched);
    EXPECT_EQ(switched->status, 200);
    EXPECT_EQ(count(page("SIP", "ACTIVE", 0)), 55);
    EXPECT_EQ(rows(page("SIP", "ACTIVE", 2)), 0u);
    client->Post("/__control/systematic-corner", Dict { { "inflateCount", false } }.dump(), "application/json");
    EXPECT_EQ(count(page("SIP", "ACTIVE", 0)), 30);
}

// What the app approves is listed from the one store: in its folio, with its own dates, amount,
// frequency and status, for its own investor only, first of its kind; its summary and
// cancellation work on it as on the fixture's, and every count comes from the same list.
TEST_F(SystematicCornerRoutesTest, anApprovedPlanIsListedForItsInvestorOnly)
{
    auto newInvestor = bearer("new.investor");
    EXPECT_EQ(count(page("ALL", "ALL", 0, newInvestor)), 0) << "the fixture's plans are the demo investor's";
    Dict draft { { "holdmode", "SINGLE" },
        { "bankDetails", Dict { { "bankName", "Arbor Bank" }, { "accountNumber", "123456789012" }, { "accountType", "SB" } } } };
    // A folio is made in two steps: saving the draft gives an id, and createNewFolio turns that id
    // into a folio number. A draft that fails leaves an empty id, and the assertion on the folio
    // then stops the test.
    auto draftId = dict::string(dict::object(post("/folio/saveFolio", draft, newInvestor), "data"), "id").value_or("");
    auto folio = dict::string(dict::object(post("/folio/createNewFolio", { { "id", draftId } }, newInvestor), "data"), "folioNumber");
    ASSERT_TRUE(folio);
    // The dates span February 2027 to January 2037. The codes sent here come back as words: OM as
    // Monthly in the list, and payment option EC as E-Mandate in the summary.
    Dict sip { { "formType", "SIP" }, { "folioNumber", *folio }, { "schemeCode", "EQ02G" }, { "installmentAmount", 1500.0 },
        { "sipDate", "05-Feb-2027" }, { "toDate", "05-Jan-2037" }, { "frequency", "OM" },
        { "bankDetailsForECS", Dict { { "paymentOption", "EC" }, { "accNumber", "123456789012" }, { "bankName", "Arbor Bank" } } } };
    auto approved = post("/transaction/sip/approve", sip, newInvestor);
    ASSERT_EQ(approved["status"], true) << approved.dump();
    auto sipId = dict::string(dict::object(approved, "data"), "transactionId").value_or("");

    // The STP and SWP go to the demo investor's folio with the default headers, so they land
    // beside the fixture's plans, unlike the SIP.
    Dict stp { { "formType", "STP" }, { "folioNumber", "1029384756" }, { "sourceSchemeCode", "LQ01G" }, { "targetSchemeCode", "EQ04G" },
        { "amount", 2500 }, { "frequency", "OM" }, { "startDate", "10-Jan-2027" }, { "endDate", "10-Dec-2027" }, { "stpType", "F" } };
    ASSERT_EQ(post("/transaction/stp/approve", stp)["status"], true);
    Dict swp { { "formType", "SWP" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ03G" }, { "amount", 3000 }, { "frequency", "Q" },
        { "startDate", "07-Jan-2027" }, { "toDate", "07-Oct-2029" }, { "payoutId", "P1" } };
    ASSERT_EQ(post("/transaction/swp/approve", swp)["status"], true);

    // One approved plan and the row it must come back as. The headers are held by reference and
    // the texts by pointer, so the objects they come from, folio among them, must stay alive and
    // unchanged while the table is in use.
    struct Listed {
        char const* type;
        httplib::Headers const& as;
        char const* folio;
        char const* scheme;
        char const* toScheme;
        char const* start;
        char const* end;
        double amount;
        char const* frequency;
        // Counted with the demo investor's headers whatever "as" holds: the SIP's 30 shows that
        // the new investor's plan stayed out, while the 3 for STP and SWP include the one just
        // approved.
        long long demoCount;
    };
    Listed const listed[] = {
        { "SIP", newInvestor, folio->c_str(), "ZORV Mid Cap Fund - Growth", "", "05-Feb-2027", "05-Jan-2037", 1500, "Monthly", 30 },
        { "STP", headers, "1029384756", "ZORV Liquid Fund - Growth", "ZORV Flexi Cap Fund - Growth", "10-Jan-2027", "10-Dec-2027", 2500, "Monthly", 3 },
        { "SWP", headers, "1029384756", "ZORV Small Cap Fund - Growth", "", "07-Jan-2027", "07-Oct-2029", 3000, "Quarterly", 3 },
    };
    for (auto const& each : listed) {
        SCOPED_TRACE(each.type);
        auto reply = page(each.type, "ACTIVE", 0, each.as);
        auto plan = firstRow(reply);
        EXPECT_EQ(dict::string(plan, "type"), each.type);
        EXPECT_EQ(dict::string(plan, "folioNumber"), each.folio);
        EXPECT_EQ(dict::string(plan, "sourceScheme"), each.scheme);
        EXPECT_EQ(dict::string(plan, "toScheme"), each.toScheme);
        EXPECT_EQ(dict::string(plan, "startDate"), each.start);
        EXPECT_EQ(dict::string(plan, "endDate"), each.end);
        EXPECT_EQ(dict::number(plan, "amount"), each.amount);
        EXPECT_EQ(dict::string(plan, "frequency"), each.frequency);
        EXPECT_EQ(dict::string(plan, "status"), "ACTIVE");
        EXPECT_EQ(count(page(each.type, "ACTIVE", 0)), each.demoCount) << "the demo investor's own, the fixture's among them";
    }
    EXPECT_EQ(count(page("ALL", "ALL", 0, newInvestor)), 1) << "none of the demo investor's";
    EXPECT_EQ(dict::array(firstRow(page("SIP", "ACTIVE", 0, newInvestor)), "actions"), (Dict::array({ "Cancel" })))
        << "a folio made in the app has no one-time mandate to pay a top-up";

    // Its summary and cancellation, by its own investor only.
    Dict plan { { "transactionId", sipId }, { "transactionType", "SIP" } };
    // Tried by the demo investor before the owner cancels, so that the owner's success afterwards
    // proves the refused request changed nothing.
    EXPECT_EQ(post("/transaction/cancel/summary", plan)["status"], false) << "another investor's plan";
    EXPECT_EQ(post("/transaction/cancel", plan)["status"], false) << "another investor's plan";
    auto summary = dict::object(dict::object(post("/transaction/cancel/summary", plan, newInvestor), "data"), "summary");
    EXPECT_EQ(dict::string(summary, "sipRegistrationNumber"), dict::string(dict::object(approved, "data"), "srnNo"));
    EXPECT_EQ(dict::string(summary, "fromDate"), "05-Feb-2027");
    // Both end months count: February 2027 to January 2037 is ten years of twelve payments.
    EXPECT_EQ(dict::string(summary, "noOfInstallment"), "120");
    EXPECT_EQ(dict::string(summary, "mode"), "E-Mandate");
    ASSERT_EQ(post("/transaction/cancel", plan, newInvestor)["status"], true);
    EXPECT_EQ(count(page("SIP", "ACTIVE", 0, newInvestor)), 0);
    auto cancelled = firstRow(page("SIP", "CANCELLED", 0, newInvestor));
    EXPECT_EQ(dict::string(cancelled, "id"), sipId);
    EXPECT_TRUE(dict::array(cancelled, "actions").empty());
    EXPECT_EQ(post("/transaction/cancel", plan, newInvestor)["status"], false) << "cancelled once";

    // "All Registrations" counts what the statuses count.
    for (auto const* as : { &headers, &newInvestor }) {
        long long byStatus = 0;
        // These four must cover every plan exactly once: a plan with another status would leave
        // the sum short, and one listed under two would push it over.
        for (char const* status : { "ACTIVE", "CEASED", "CANCELLED", "COMPLETED" })
            byStatus += count(page("ALL", status, 0, *as));
        EXPECT_EQ(byStatus, count(page("ALL", "ALL", 0, *as)));
    }
}

// A SIP is offered a top-up only where its form can be sent, and its top-up is approved by the
// same rule: never a daily SIP, a quarterly one only over 12 whole months, a monthly one of any
// length; and only on a folio with a one-time mandate, the one way the form pays. A new SIP's own
// top-up is paid by the SIP's mandate, an e-mandate too.
TEST_F(SystematicCornerRoutesTest, onlyASipThatCanTakeATopUpIsOfferedOne)
{
    auto const newInvestor = bearer("new.investor");
    Dict draft { { "holdmode", "SINGLE" },
        { "bankDetails", Dict { { "bankName", "Arbor Bank" }, { "accountNumber", "123456789012" }, { "accountType", "SB" } } } };
    auto draftId = dict::string(dict::object(post("/folio/saveFolio", draft, newInvestor), "data"), "id").value_or("");
    auto const madeInApp = dict::string(dict::object(post("/folio/createNewFolio", { { "id", draftId } }, newInvestor), "data"), "folioNumber").value_or("");
    ASSERT_FALSE(madeInApp.empty());
    ASSERT_TRUE(dict::array(dict::object(post("/folio/otm", { { "folioNo", madeInApp } }, newInvestor), "data"), "bankList").empty());

    // Used in two places: as the payment of the demo investor's SIPs, and as the payment of every
    // top-up sent in the table's loop.
    Dict const otm { { "paymentOption", "OTM" }, { "payoutId", "P7" } };
    Dict const eMandate { { "paymentOption", "EC" }, { "accNumber", "123456789012" }, { "bankName", "Arbor Bank" } };
    // A top-up that belongs to the SIP itself, sent inside its approval, as opposed to one added
    // later to an existing SIP.
    Dict const ownTopUp { { "sipTopupEnabled", true },
        { "topupDetails", Dict { { "frequency", "Y" }, { "amount", 500 }, { "capAmount", 100000 } } } };
    // One SIP and the answer to a later top-up on it. The refusal text drives the checks: when it
    // is empty, TopUp is offered, the request succeeds and one transaction is added; otherwise the
    // SIP offers Cancel alone and the request is refused with that text.
    struct Case {
        char const* why;
        char const* frequency;
        char const* end;
        std::string refusal; // none: takes a top-up
        char const* userId;
        std::string folio;
        Dict sip; // what the SIP's approval sends besides
    };
    std::string const demoFolio = "1029384756";
    Dict const byOtm { { "bankDetailsForECS", otm } };
    // Every SIP starts on 16-Jun-2027, so the quarterly ends test the limit of 12 whole months:
    // 16-Mar-2028 gives nine, 15-Jun-2028 gives eleven and some days, and 16-Jun-2028 gives
    // exactly twelve. The monthly SIP passes with only six.
    Case const cases[] = {
        { "a daily SIP", "BZ", "16-Dec-2027", server.message("sip.json", "noTopUpDaily"), demoInvestor, demoFolio, byOtm },
        { "a quarterly SIP of nine months", "Q", "16-Mar-2028", server.message("sip.json", "noTopUpShortQuarterly"), demoInvestor, demoFolio, byOtm },
        { "a quarterly SIP a day short of a year", "Q", "15-Jun-2028", server.message("sip.json", "noTopUpShortQuarterly"), demoInvestor, demoFolio, byOtm },
        { "a quarterly SIP of a year", "Q", "16-Jun-2028", "", demoInvestor, demoFolio, byOtm },
        { "a monthly SIP of six months", "OM", "16-Dec-2027", "", demoInvestor, demoFolio, byOtm },
        { "a SIP with its own top-up by e-mandate, on a folio without a one-time mandate", "OM", "16-Jun-2030",
            server.message("sip.json", "noTopUpMandate"), "new.investor", madeInApp, with(ownTopUp, "bankDetailsForECS", eMandate) },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto const as = bearer(c.userId);
        Dict sip { { "formType", "SIP" }, { "folioNumber", c.folio }, { "schemeCode", "EQ01G" }, { "installmentAmount", 1500 },
            { "sipDate", "16-Jun-2027" }, { "frequency", c.frequency }, { "toDate", c.end } };
        sip.update(c.sip);
        auto approved = post("/transaction/sip/approve", sip, as);
        auto id = dict::string(dict::object(approved, "data"), "transactionId").value_or("");
        ASSERT_FALSE(id.empty()) << approved.dump();
        auto listed = firstRow(page("SIP", "ACTIVE", 0, as));
        // Plans from earlier cases are still listed, so this proves that the row checked next is
        // the one just approved.
        ASSERT_EQ(dict::string(listed, "id"), id) << "the newest first";
        EXPECT_EQ(dict::array(listed, "actions"), c.refusal.empty() ? Dict::array({ "Cancel", "TopUp" }) : Dict::array({ "Cancel" }));

        // Pays by one-time mandate even for the SIP set up by e-mandate, whose folio has none;
        // that is what gets the last case refused.
        Dict const topUp { { "transactionId", id }, { "folioNumber", c.folio }, { "topupFrequency", "Y" }, { "topupAmount", 500 },
            { "topupCapAmount", 100000 }, { "bankDetailsForECS", otm } };
        // Taken after the SIP's own approval, so only the top-up can change the number.
        auto const before = server.transactions().approved(c.userId).size();
        auto reply = post("/transaction/existing/sip/topup/approve", topUp, as);
        EXPECT_EQ(reply["status"], c.refusal.empty()) << reply.dump();
        EXPECT_EQ(dict::string(reply, "message"), c.refusal.empty() ? server.message("sip.json", "toppedUp") : c.refusal);
        EXPECT_EQ(server.transactions().approved(c.userId).size(), before + (c.refusal.empty() ? 1 : 0)) << "a refused top-up records nothing";
    }

    // The demo's running SIPs: TopUp on some, each on a folio whose one-time mandates the form
    // lists; none on the quarterly SIPs of the folio without one (7788990011), nor on those whose
    // registration takes none. A top-up by the folio's own mandate is approved where TopUp is
    // offered, and only there.
    int offered = 0;
    std::vector<std::string> registeredWithout;
    std::vector<Dict> plans;
    // Three pages reach 60 rows, enough for the 30 running fixture SIPs and the five approved
    // above for the demo investor. They are collected before any further top-up is sent, so
    // nothing approved in the next loop can shift the pages.
    for (int index = 0; index < 3; ++index) {
        for (auto const& plan : dict::array(dict::object(page("SIP", "ACTIVE", index), "data"), "schemeOverviewDTOs"))
            plans.push_back(plan);
    }
    for (auto const& plan : plans) {
        auto folio = dict::string(plan, "folioNumber").value_or("");
        auto id = dict::string(plan, "id").value_or("");
        SCOPED_TRACE(id);
        auto actions = dict::array(plan, "actions");
        bool topUp = std::ranges::find(actions, Dict("TopUp")) != actions.end();
        auto mandates = dict::array(dict::object(post("/folio/otm", { { "folioNo", folio } }), "data"), "bankList");
        // Reads as: if TopUp is offered, the folio has a mandate. The reverse is not required, as
        // a SIP can lack TopUp for its frequency, length or registration.
        EXPECT_TRUE(!topUp || !mandates.empty()) << folio;
        if (folio == "7788990011") {
            EXPECT_FALSE(topUp);
        }
        offered += topUp;
        // Pays with the folio's first mandate. When the list is empty P7 is sent instead, so the
        // request still names a mandate and must be refused.
        auto payoutId = mandates.empty() ? "P7" : dict::string(mandates.front(), "payoutId").value_or("");
        Dict const ownTopUp { { "transactionId", id }, { "folioNumber", folio }, { "topupFrequency", "Y" }, { "topupAmount", 500 },
            { "topupCapAmount", 100000 }, { "bankDetailsForECS", Dict { { "paymentOption", "OTM" }, { "payoutId", payoutId } } } };
        auto reply = post("/transaction/existing/sip/topup/approve", ownTopUp);
        EXPECT_EQ(reply["status"], topUp) << reply.dump();
        // Keeps the ids refused for their registration, apart from those refused for another
        // reason. They are in list order, which the comparison below also checks.
        if (dict::string(reply, "message") == server.message("sip.json", "noTopUpRegistered"))
            registeredWithout.push_back(id);
    }
    // Guards against a server that offers TopUp on no plan at all, which the checks inside the
    // loop would accept.
    EXPECT_GT(offered, 0);
    EXPECT_EQ(registeredWithout, (std::vector<std::string> { "SIP0005", "SIP0010", "SIP0020", "SIP0025" }));
    Dict const fixtureTopUp { { "transactionId", "SIP0003" }, { "folioNumber", "7788990011" }, { "topupFrequency", "Y" }, { "topupAmount", 500 },
        { "topupCapAmount", 100000 }, { "bankDetailsForECS", otm } };
    EXPECT_EQ(dict::string(post("/transaction/existing/sip/topup/approve", fixtureTopUp), "message"), server.message("sip.json", "noTopUpMandate"));
}

// On whatever day the server starts, a fixture plan's status is what its dates make it and what
// the fixture says: a running plan's end lies ahead (written relative to the server's day), so it
// runs; one past its end date has completed; the registrar's ceasing and a cancellation stand.
// Only a running plan offers an action.
class FixtureStatusesRoutesTest : public SystematicCornerRoutesTest, public ::testing::WithParamInterface<StartDay> {
protected:
    // GetParam is static, so it can be read here although the WithParamInterface base is built
    // only after SystematicCornerRoutesTest. The day has to be given at this point because the
    // base constructor takes the server's options.
    FixtureStatusesRoutesTest()
        : SystematicCornerRoutesTest({ .https = false, .today = GetParam().day })
    {
    }
};

// Three sources are held together for each plan: the status written in the fixture, the one its
// end date gives on the server's day, and the one served.
TEST_P(FixtureStatusesRoutesTest, agreeWithTheirDatesOnAnyDay)
{
    std::map<std::string, Dict> servedById;
    // Walks the pages until an empty one, so the number of plans is not fixed here; the loop ends
    // only because the server sends an empty list past the last plan.
    for (int index = 0;; ++index) {
        auto list = dict::array(dict::object(page("ALL", "ALL", index), "data"), "schemeOverviewDTOs");
        if (list.empty())
            break;
        for (auto const& plan : list)
            servedById[dict::string(plan, "id").value_or("")] = plan;
    }
    auto const plans = dict::array(server.fixture("systematicCorner.json"), "plans");
    // Repeated or missing ids would collapse into one map entry and make the sizes differ, as
    // would a plan that paging skips.
    ASSERT_EQ(servedById.size(), plans.size());
    int completed = 0;
    for (auto const& plan : plans) {
        auto id = dict::string(plan, "id").value_or("");
        SCOPED_TRACE(id);
        auto end = server::parseDate(dict::string(plan, "endDate").value_or(""));
        ASSERT_TRUE(end);
        auto registered = dict::string(plan, "status").value_or("");
        // Ceased and cancelled win over the date. For the rest the end day itself still counts as
        // running: a plan ending on the server's day is ACTIVE, and one that ended the day before
        // is COMPLETED.
        auto expected = registered == "CEASED" || registered == "CANCELLED" ? registered : *end < server.today() ? "COMPLETED" : "ACTIVE";
        EXPECT_EQ(expected, registered) << "the fixture's running plans run and its completed ones have ended";
        // An id that was not served would insert an empty plan here, and the status check after it
        // would fail.
        auto const& served = servedById[id];
        EXPECT_EQ(dict::string(served, "status"), expected);
        EXPECT_EQ(dict::array(served, "actions").empty(), expected != "ACTIVE");
        completed += expected == "COMPLETED";
    }
    EXPECT_GT(completed, 0);
}

INSTANTIATE_TEST_SUITE_P(Days, FixtureStatusesRoutesTest, startDays, dayName);

}
