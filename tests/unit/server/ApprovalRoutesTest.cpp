// The stand-in server's approve routes over real sockets: an approve takes effect once per
// intent, whether it is repeated under its approval key or its saved id.
#include "tests/unit/server/RouteTest.h"

#include "server/TransactionStore.h"

namespace {

constexpr char const* investor = "demo.investor";

class ApprovalRoutesTest : public RouteTest {
protected:
    static Dict withKey(Dict body, std::string const& key)
    {
        body["idempotencyKey"] = key;
        return body;
    }

    /// The transactions recorded beyond the fixtures' saved items and history.
    std::size_t recorded() { return server.transactions().all(investor).size() - fixtureRecords; }
    std::size_t const fixtureRecords = server.transactions().all(investor).size();
};

TEST_F(ApprovalRoutesTest, anApproveRepeatedUnderItsKeyGetsTheFirstAnswerOnEveryRoute)
{
    struct Case {
        char const* path;
        Dict body;
        bool recordsATransaction;
    };
    Case const cases[] = {
        { "/transaction/redemption/approve",
            { { "formType", "REDEMPTION" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 5000 },
                { "units", 0 }, { "payoutId", "P1" } },
            true },
        { "/transaction/purchase/approve",
            { { "formType", "PURCHASE" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 5000.0 },
                { "paymentInfo", { { "paymentMode", "OTM" }, { "payoutId", "P7" } } } },
            true },
        { "/transaction/sip/approve",
            { { "formType", "SIP" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "installmentAmount", 1000.0 },
                { "sipDate", "16-Jun-2025" }, { "toDate", "16-Dec-2040" },
                { "bankDetailsForECS", { { "paymentOption", "OTM" }, { "payoutId", "P7" } } } },
            true },
        { "/transaction/existing/sip/topup/approve",
            { { "uuid", "" }, { "transactionId", "SIP0001" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" },
                { "amount", 5000.0 }, { "frequency", "OM" }, { "topupFrequency", "Y" }, { "toDate", "31-Dec-9999" },
                { "topupPercentage", 10 }, { "topupCapMonthYear", "01-Jan-2027" },
                { "bankDetailsForECS", { { "paymentOption", "OTM" } } } },
            true },
        { "/transaction/switch/approve",
            { { "formType", "SWITCH" }, { "folioNumber", "1029384756" }, { "switchOutSchemeCode", "EQ01G" },
                { "switchInSchemeCode", "EQ02G" }, { "amount", 5000 } },
            true },
        { "/transaction/stp/approve",
            { { "formType", "STP" }, { "folioNumber", "1029384756" }, { "sourceSchemeCode", "EQ01G" },
                { "targetSchemeCode", "EQ02G" }, { "amount", 5000 }, { "frequency", "OM" } },
            true },
        { "/transaction/swp/approve",
            { { "formType", "SWP" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 1100 },
                { "frequency", "OM" }, { "payoutId", "P1" } },
            true },
        { "/transaction/dtp/approve",
            { { "formType", "DTP" }, { "folioNumber", "5647382910" }, { "sourceScheme", "EQ02D" }, { "targetScheme", "EQ01D" },
                { "dividendOption", "Y" } },
            true },
        { "/rollover/create",
            { { "amount", 2500 }, { "folioNumber", "1029384756" }, { "rolloverMode", "Amount" }, { "schemeCode", "FM41G" },
                { "schemeName", "x" }, { "units", 0 } },
            false },
    };
    int n = 0;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.path);
        auto const key = "K" + std::to_string(++n);
        auto before = recorded();
        auto first = post(c.path, withKey(c.body, key));
        ASSERT_EQ(first["status"], true) << first.dump();
        EXPECT_EQ(recorded(), before + (c.recordsATransaction ? 1 : 0));

        EXPECT_EQ(post(c.path, withKey(c.body, key)), first) << "the repeat gets the first answer";
        EXPECT_EQ(recorded(), before + (c.recordsATransaction ? 1 : 0)) << "and records nothing";

        auto another = post(c.path, withKey(c.body, key + "-new"));
        EXPECT_EQ(another["status"], true);
        EXPECT_NE(another, first) << "another key is another intent";
    }
}

TEST_F(ApprovalRoutesTest, aRefusalIsNotRememberedSoTheCorrectedApproveGoesThrough)
{
    Dict body { { "formType", "REDEMPTION" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 5000 },
        { "units", 0 }, { "payoutId", "P9" }, { "idempotencyKey", "K1" } };
    EXPECT_EQ(post("/transaction/redemption/approve", body)["status"], false) << "not a bank of the folio";
    EXPECT_EQ(recorded(), 0u);

    body["payoutId"] = "P1";
    EXPECT_EQ(post("/transaction/redemption/approve", body)["status"], true);
    EXPECT_EQ(recorded(), 1u);
}

TEST_F(ApprovalRoutesTest, aSavedTransactionApprovedAgainUnderItsIdGetsTheFirstAnswer)
{
    Dict body { { "formType", "REDEMPTION" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 5000 },
        { "units", 0 }, { "payoutId", "P1" } };
    auto saved = post("/transaction/redemption/save", body);
    auto id = dict::string(saved["data"], "transactionId").value_or("");
    ASSERT_FALSE(id.empty());
    body["id"] = id;
    auto first = post("/transaction/redemption/approve", body);
    ASSERT_EQ(first["status"], true);

    body["amount"] = 7000;
    EXPECT_EQ(post("/transaction/redemption/approve", body), first);
    EXPECT_EQ(recorded(), 1u);
    EXPECT_EQ(server.transactions().find(investor, id)->body["amount"], 5000) << "the approved record stays as approved";
}

}
