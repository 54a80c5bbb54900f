// The stand-in server's SIP routes over real sockets: the scheme's SIP rules, save and approve
// under one id, the e-mandate banks and the non-business dates.
#include "tests/unit/server/RouteTest.h"

#include "server/TransactionStore.h"

namespace {

using SipRoutesTest = RouteTest;

TEST_F(SipRoutesTest, theSchemesRulesFixItsOptions)
{
    struct Case {
        char const* code;
        bool growth;
        bool reinvest;
        bool payout;
    };
    for (auto const& c : { Case { "EQ01G", true, false, false }, Case { "EQ01D", false, true, true }, Case { "DB01D", false, false, true } }) {
        SCOPED_TRACE(c.code);
        auto reply = post("/schemeValidation/sip", { { "schemeCode", c.code } });
        ASSERT_EQ(reply["status"], true);
        EXPECT_EQ(reply["data"]["isGrowth"], c.growth);
        EXPECT_EQ(reply["data"]["dividendReinvestmentApplicable"], c.reinvest);
        EXPECT_EQ(reply["data"]["dividendPayoutApplicable"], c.payout);
        EXPECT_EQ(reply["data"]["monMinAmt"], 500);
    }
    EXPECT_EQ(post("/schemeValidation/sip", { { "schemeCode", "NOPE" } })["status"], false);
}

TEST_F(SipRoutesTest, aSavedSipIsApprovedUnderItsIdWithAnSrn)
{
    Dict body { { "formType", "SIP" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" } };
    auto saved = post("/transaction/sip/save", body);
    ASSERT_EQ(saved["status"], true);
    auto id = dict::string(saved["data"], "transactionId").value_or("");
    ASSERT_FALSE(id.empty());

    body["id"] = id;
    EXPECT_EQ(post("/transaction/sip/approve", body)["status"], false) << "no instalment yet";
    body["installmentAmount"] = 1000.0;
    body["sipDate"] = "16-Jun-2025";
    body["toDate"] = "16-Dec-2040";
    body["bankDetailsForECS"] = Dict { { "paymentOption", "OTM" }, { "payoutId", "P7" } };
    auto approved = post("/transaction/sip/approve", body);
    ASSERT_EQ(approved["status"], true);
    EXPECT_EQ(approved["data"]["transactionId"], id);
    EXPECT_FALSE(dict::string(approved["data"], "srnNo").value_or("").empty());
    auto stored = server.transactions().find("demo.investor", id);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->approved);
}

TEST_F(SipRoutesTest, aRunningSipsTopUpNeedsItsFolioAStepAndAOneTimeMandate)
{
    Dict body { { "uuid", "" }, { "transactionId", "SIP0001" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" },
        { "amount", 5000.0 }, { "frequency", "OM" }, { "topupFrequency", "Y" }, { "toDate", "31-Dec-9999" },
        { "topupPercentage", 10 }, { "topupCapMonthYear", "01-Jan-2027" },
        { "bankDetailsForECS", Dict { { "paymentOption", "EC" } } } };
    EXPECT_EQ(post("/transaction/existing/sip/topup/approve", body)["status"], false) << "an e-mandate";
    body["bankDetailsForECS"] = Dict { { "paymentOption", "OTM" }, { "payoutId", "P7" } };
    body["topupFrequency"] = "Q";
    EXPECT_EQ(post("/transaction/existing/sip/topup/approve", body)["status"], false) << "a quarterly step";
    body["topupFrequency"] = "Y";
    auto approved = post("/transaction/existing/sip/topup/approve", body);
    ASSERT_EQ(approved["status"], true);
    auto id = dict::string(approved["data"], "transactionId").value_or("");
    auto stored = server.transactions().find("demo.investor", id);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->approved);
    body["folioNumber"] = "9999999999";
    EXPECT_EQ(post("/transaction/existing/sip/topup/approve", body)["status"], false) << "a folio not the investor's";
}

TEST_F(SipRoutesTest, theBanksAndTheNonBusinessDates)
{
    auto banks = get("/bank/list/sip");
    ASSERT_EQ(banks["status"], true);
    ASSERT_FALSE(banks["data"]["bankList"].empty());
    auto address = dict::string(banks["data"]["bankList"][0], "netBankingUrl").value_or("");
    EXPECT_TRUE(address.starts_with("https://")) << address;
    EXPECT_NE(address.find("/netbanking/"), std::string::npos);

    auto dates = get("/nonBusinessDate?schemeCode=EQ01G");
    ASSERT_EQ(dates["status"], true);
    EXPECT_GE(dates["data"]["nonBuisnessDates"].size(), 30u) << "the weekends of four months";
    EXPECT_TRUE(dates["data"]["currentDate"].is_string());
    EXPECT_EQ(get("/nonBusinessDate")["status"], false);
}

}
