// The stand-in server's STP routes over real sockets: a target's limits, and save and approve
// over the transaction store.
#include "tests/unit/server/RouteTest.h"

#include "server/TransactionStore.h"

namespace {

using STPRoutesTest = RouteTest;

TEST_F(STPRoutesTest, limitsCarryTheSchemesOwnTypeOptionAndOverrides)
{
    // The reply is null unless the HTTP status is 200, so this assertion stops the test before the
    // members of a failed answer are read.
    auto elss = post("/schemeValidation/stp", { { "schemeCode", "TX01G" } });
    ASSERT_EQ(elss["status"], true);
    EXPECT_EQ(elss["data"]["schemeType"], "ELSS");
    EXPECT_EQ(elss["data"]["investmentOption"], "GROWTH");
    EXPECT_EQ(elss["data"]["weeklyAmtMultiples"], 500);
    EXPECT_EQ(elss["data"]["weeklyMaxAmt"], 100000);

    // A scheme can carry the dividend option and still rule out reinvestment, so the option and
    // the two flags are checked apart.
    auto payoutOnly = post("/schemeValidation/stp", { { "schemeCode", "EQ05D" } });
    EXPECT_EQ(payoutOnly["data"]["investmentOption"], "DIVIDEND");
    EXPECT_EQ(payoutOnly["data"]["dividendReinvestmentApplicable"], false);
    EXPECT_EQ(payoutOnly["data"]["dividendPayoutApplicable"], true);

    // An unknown scheme is refused inside a reply of status 200: any other status would give a
    // null reply, whose status is not false.
    EXPECT_EQ(post("/schemeValidation/stp", { { "schemeCode", "NOPE" } })["status"], false);
}

TEST_F(STPRoutesTest, aSavedPlanIsUpdatedAndApprovedUnderOneId)
{
    // A save without an id creates the draft, and a folio is enough for it; the id it answers with
    // ties the approval below to the same record.
    auto saved = post("/transaction/stp/save", { { "formType", "STP" }, { "folioNumber", "1029384756" } });
    ASSERT_EQ(saved["status"], true);
    auto id = dict::string(saved["data"], "transactionId").value_or("");
    ASSERT_FALSE(id.empty());
    // The same body with another folio: only the folio can be the cause of the refusal.
    EXPECT_EQ(post("/transaction/stp/save", { { "formType", "STP" }, { "folioNumber", "4455667788" } })["status"], false);

    // The plan names the draft's id, so the approval must answer with that id and not with a new
    // one.
    Dict plan { { "formType", "STP" }, { "id", id }, { "folioNumber", "1029384756" }, { "sourceSchemeCode", "EQ01G" },
        { "targetSchemeCode", "EQ02G" }, { "amount", 5000 }, { "frequency", "OM" } };
    auto approved = post("/transaction/stp/approve", plan);
    ASSERT_EQ(approved["status"], true);
    EXPECT_EQ(approved["data"]["data"], id);
    // Read from the store itself, since the reply shows only the id. The draft was saved without a
    // frequency, so "OM" can have come only from the approval's body.
    auto stored = server.transactions().find("demo.investor", id);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->approved);
    EXPECT_EQ(stored->body["frequency"], "OM");

    // A new plan: the approved id would get the first answer again.
    plan.erase("id");
    // With the id gone, the missing target is the one difference from the plan approved above, so
    // it alone accounts for the refusal.
    plan.erase("targetSchemeCode");
    EXPECT_EQ(post("/transaction/stp/approve", plan)["status"], false);
}

// Units moved into the scheme they leave would move nothing: the target's ask names the source and
// is refused, as are the STP's and the flex STP's approvals, in one message; a flex-index plan's
// ask names its target and is refused as its registration is. Dividends may be reinvested where
// they are paid: a DTP keeps its source as its target.
TEST_F(STPRoutesTest, aTransferIntoItsOwnSourceIsRefusedButADividendTransferMayStayThere)
{
    // Spelled out here instead of read from the server's fixtures, so a change of the wording
    // fails the test.
    auto const sameScheme = "The target scheme cannot be the scheme transferred out of in the same folio.";
    // In this ask schemeCode is the target and sourceSchemeCode the scheme left; the flex-index
    // ask further down uses schemeCode for the source.
    Dict ask { { "schemeCode", "EQ01G" }, { "sourceSchemeCode", "EQ01G" } };
    auto asked = post("/schemeValidation/stp", ask);
    EXPECT_EQ(asked["status"], false);
    EXPECT_EQ(dict::string(asked, "message"), sameScheme);
    // Only the target changes, which shows that the refusal came from the two codes being equal.
    ask["schemeCode"] = "EQ02G";
    EXPECT_EQ(post("/schemeValidation/stp", ask)["status"], true) << "another scheme";
    EXPECT_EQ(post("/schemeValidation/stp", { { "schemeCode", "EQ01G" } })["status"], true) << "an ask that names no source";

    for (auto const* type : { "F", "T" }) {
        SCOPED_TRACE(type);
        Dict plan { { "formType", "STP" }, { "stpType", type }, { "folioNumber", "1029384756" }, { "sourceSchemeCode", "EQ01G" },
            { "targetSchemeCode", "EQ01G" }, { "amount", 5000 }, { "frequency", "OM" } };
        // Counted afresh in each round, because a round ends by approving a plan with another
        // target.
        auto before = server.transactions().approved("demo.investor").size();
        auto refused = post("/transaction/stp/approve", plan);
        EXPECT_EQ(refused["status"], false);
        EXPECT_EQ(dict::string(refused, "message"), sameScheme);
        EXPECT_EQ(server.transactions().approved("demo.investor").size(), before) << "nothing approved";
        plan["targetSchemeCode"] = "EQ02G";
        EXPECT_EQ(post("/transaction/stp/approve", plan)["status"], true);
    }

    // Flex-index plans have their own wording, "switched" for "transferred", so the two messages
    // can't share one constant.
    auto const switchedOutOf = "The target scheme cannot be the scheme switched out of in the same folio.";
    Dict flexAsk { { "transactionType", "FLEXINDEX" }, { "schemeCode", "EQ01G" }, { "folioNo", "1029384756" }, { "targetScheme", "EQ01G" } };
    auto flexAsked = post("/validation/flexIndex", flexAsk);
    EXPECT_EQ(flexAsked["status"], false);
    EXPECT_EQ(dict::string(flexAsked, "message"), switchedOutOf);
    flexAsk["targetScheme"] = "EQ02G";
    EXPECT_EQ(post("/validation/flexIndex", flexAsk)["status"], true) << "another target";
    flexAsk.erase("targetScheme");
    EXPECT_EQ(post("/validation/flexIndex", flexAsk)["status"], true) << "an ask that names no target";
    // One tranche serves all four entries: four times 25 makes 100 percent.
    Dict const tranche { { "sensexLevelForSwitch", 60000 }, { "switchPercentage", 25 } };
    Dict flexIndex { { "formType", "FLEXINDEX" }, { "folioNumber", "1029384756" }, { "sourceScheme", "EQ01G" }, { "targetScheme", "EQ01G" },
        { "amountForRegistration", 5000 }, { "investmentMode", "V" },
        { "switchExecutionDetails", Dict { { "firstSwitchExecutionEntry", tranche }, { "secondSwitchExecutionEntry", tranche },
                                        { "thirdSwitchExecutionEntry", tranche }, { "fourthSwitchExecutionEntry", tranche } } } };
    // Taken again here, as the approvals in the loop above have already added to the investor's
    // approved plans.
    auto before = server.transactions().approved("demo.investor").size();
    auto registered = post("/transaction/flex-index/registration", flexIndex);
    EXPECT_EQ(registered["status"], false);
    EXPECT_EQ(dict::string(registered, "message"), switchedOutOf);
    EXPECT_EQ(server.transactions().approved("demo.investor").size(), before) << "nothing registered";
    // The rest of the body stays as it was refused, so its success shows that nothing but the
    // target was at fault.
    flexIndex["targetScheme"] = "EQ02G";
    EXPECT_EQ(post("/transaction/flex-index/registration", flexIndex)["status"], true);

    // The source and the target are equal on purpose: the check that refuses the plans above must
    // not be applied to a DTP.
    Dict dtp { { "formType", "DTP" }, { "folioNumber", "5647382910" }, { "sourceScheme", "EQ02D" }, { "targetScheme", "EQ02D" },
        { "dividendOption", "Y" } };
    EXPECT_EQ(post("/transaction/dtp/approve", dtp)["status"], true) << "dividends reinvested in their own scheme";
}

}
