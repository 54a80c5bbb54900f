// The stand-in server's systematic corner over real sockets: pages by type and status, the
// cancellation summary, a cancellation that sticks, and the switch that inflates the count.
#include "tests/unit/server/RouteTest.h"

namespace {

class SystematicCornerRoutesTest : public RouteTest {
protected:
    Dict page(std::string const& type, std::string const& status, int pageIndex)
    {
        return post("/portfolio/systematic-corner", { { "pageIndex", pageIndex }, { "type", type }, { "status", status }, { "pageLimit", 20 } });
    }
    static size_t rows(Dict const& reply) { return dict::array(dict::object(reply, "data"), "schemeOverviewDTOs").size(); }
    static long long count(Dict const& reply) { return dict::integer(dict::object(reply, "data"), "count").value_or(-1); }
};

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

}
