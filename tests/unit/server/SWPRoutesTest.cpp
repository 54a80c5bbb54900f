// The stand-in server's SWP routes over real sockets: a scheme's limits, and save and approve
// over the transaction store.
#include "tests/unit/server/RouteTest.h"

#include "server/TransactionStore.h"

namespace {

using SWPRoutesTest = RouteTest;

TEST_F(SWPRoutesTest, limitsCarryTheSchemesOptionAndOverrides)
{
    // EQ01G is the yardstick for the amounts: its monthly minimum is 1000, while LQ01G below has
    // 500, so a figure shared by every scheme would fail.
    auto growth = post("/schemeValidation/swp", { { "schemeCode", "EQ01G" } });
    ASSERT_EQ(growth["status"], true);
    EXPECT_EQ(growth["data"]["investmentOption"], "GROWTH");
    EXPECT_EQ(growth["data"]["monMinAmt"], 1000);
    EXPECT_EQ(growth["data"]["monAmtMultiples"], 100);
    EXPECT_EQ(growth["data"]["yearlyMaxInstallmentNumber"], 10);
    EXPECT_EQ(post("/schemeValidation/swp", { { "schemeCode", "LQ01G" } })["data"]["monMinAmt"], 500);
    EXPECT_EQ(post("/schemeValidation/swp", { { "schemeCode", "EQ02D" } })["data"]["investmentOption"], "DIVIDEND");
    EXPECT_EQ(post("/schemeValidation/swp", { { "schemeCode", "NOPE" } })["status"], false);
}

TEST_F(SWPRoutesTest, aSavedPlanIsUpdatedAndApprovedUnderOneId)
{
    // Saved with no scheme, amount or payout: a draft may be incomplete, and the approval brings
    // the rest.
    auto saved = post("/transaction/swp/save", { { "formType", "SWP" }, { "folioNumber", "1029384756" } });
    ASSERT_EQ(saved["status"], true);
    auto id = dict::string(saved["data"], "transactionId").value_or("");
    ASSERT_FALSE(id.empty());

    // Carrying the draft's id makes this approval complete that record instead of starting
    // another.
    Dict plan { { "formType", "SWP" }, { "id", id }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 1100 },
        { "frequency", "OM" }, { "payoutId", "P1" } };
    auto approved = post("/transaction/swp/approve", plan);
    ASSERT_EQ(approved["status"], true);
    EXPECT_EQ(approved["data"]["data"], id);
    // The draft had no payoutId, so finding "P1" under its id proves that the approved body was
    // stored there.
    auto stored = server.transactions().find("demo.investor", id);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->approved);
    EXPECT_EQ(stored->body["payoutId"], "P1");

    // A new plan: the approved id would get the first answer again.
    plan.erase("id");
    // Only the folio differs from the plan approved above, apart from the dropped id, so the
    // refusal is the folio's.
    plan["folioNumber"] = "4455667788";
    EXPECT_EQ(post("/transaction/swp/approve", plan)["status"], false);
}

}
