// The stand-in server's DTP routes over real sockets: a target's properties, and an approval
// under the DTP body's keys.
#include "tests/unit/server/RouteTest.h"

#include "server/TransactionStore.h"

namespace {

using DTPRoutesTest = RouteTest;

// Asks for the properties of several target schemes, then approves a plan and follows its id into
// the transaction store. The same plan is sent again with one key renamed, which must turn the
// approval into a refusal.
TEST_F(DTPRoutesTest, propertiesTellOpenClosedAndELSSTargetsApart)
{
    struct Case {
        char const* code;
        char const* investment;
        char const* ending;
        char const* type;
    };
    // Each later row differs from EQ01D in a single property: EQ05D in its ending, TX01D in its
    // type, EQ01G in its investment option. An answer fixed for all schemes would fail.
    Case const cases[] = {
        { "EQ01D", "DIVIDEND", "OPEN", "EQUITY" },
        { "EQ05D", "DIVIDEND", "CLOSED", "EQUITY" },
        { "TX01D", "DIVIDEND", "OPEN", "ELSS" },
        { "EQ01G", "GROWTH", "OPEN", "EQUITY" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.code);
        auto reply = post("/schemeValidation/dtp", { { "schemeCode", c.code } });
        ASSERT_EQ(reply["status"], true);
        EXPECT_EQ(reply["data"]["investmentOption"], c.investment);
        EXPECT_EQ(reply["data"]["endingType"], c.ending);
        EXPECT_EQ(reply["data"]["schemeType"], c.type);
    }
    EXPECT_EQ(post("/schemeValidation/dtp", { { "schemeCode", "EQ02G" } })["status"], false) << "not enabled for DTP";
}

TEST_F(DTPRoutesTest, anApprovalNeedsTheDTPKeys)
{
    Dict plan { { "formType", "DTP" }, { "folioNumber", "5647382910" }, { "sourceScheme", "EQ02D" }, { "targetScheme", "EQ01D" },
        { "dividendOption", "Y" } };
    auto approved = post("/transaction/dtp/approve", plan);
    ASSERT_EQ(approved["status"], true);
    // The id lies under "data" inside the reply's own "data". It is used to find the transaction,
    // so the approval is proved by what was stored and not by the reply alone.
    auto id = dict::string(approved["data"], "data").value_or("");
    auto stored = server.transactions().find("demo.investor", id);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->approved);

    plan.erase("targetScheme");
    // The scheme code is the same as before, so only the key's name can cause the refusal.
    plan["targetSchemeCode"] = "EQ01D";
    EXPECT_EQ(post("/transaction/dtp/approve", plan)["status"], false) << "the STP key is not the DTP one";
}

}
