// The stand-in server's SIP routes over real sockets: the scheme's SIP rules, save and approve
// under one id, the e-mandate banks and the non-business dates.
#include "tests/unit/server/RouteTest.h"

#include "server/TransactionStore.h"

namespace {

using SipRoutesTest = RouteTest;

// The three codes cover growth alone, payout with reinvestment, and payout without it, so a rule
// that merely derived both dividend flags from "not growth" would fail on DB01D. A code the server
// does not know is answered with a false status.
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
        // ASSERT leaves the whole test at the first failure, so no later scheme is tried; the
        // trace above names the code that failed.
        ASSERT_EQ(reply["status"], true);
        EXPECT_EQ(reply["data"]["isGrowth"], c.growth);
        EXPECT_EQ(reply["data"]["dividendReinvestmentApplicable"], c.reinvest);
        EXPECT_EQ(reply["data"]["dividendPayoutApplicable"], c.payout);
        EXPECT_EQ(reply["data"]["monMinAmt"], 500);
    }
    EXPECT_EQ(post("/schemeValidation/sip", { { "schemeCode", "NOPE" } })["status"], false);
}

// The id that save returns goes back in with the approval, and the store is then read directly to
// see that the same record became approved.
TEST_F(SipRoutesTest, aSavedSipIsApprovedUnderItsIdWithAnSrn)
{
    // One body serves all three requests and grows between them, so the order of the lines below
    // decides what each request carries.
    Dict body { { "formType", "SIP" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" } };
    auto saved = post("/transaction/sip/save", body);
    ASSERT_EQ(saved["status"], true);
    // A missing id becomes an empty string, which the next assertion stops before it can be sent
    // on.
    auto id = dict::string(saved["data"], "transactionId").value_or("");
    ASSERT_FALSE(id.empty());

    // The reply calls it transactionId, but the approval takes it under the key id.
    body["id"] = id;
    // This must run before the fields below are filled in. It also shows that a refused approval
    // leaves the saved SIP usable, since the same id is approved afterwards.
    EXPECT_EQ(post("/transaction/sip/approve", body)["status"], false) << "no instalment yet";
    body["installmentAmount"] = 1000.0;
    body["frequency"] = "OM";
    body["sipDate"] = "16-Jun-2025";
    body["toDate"] = "16-Dec-2040";
    body["bankDetailsForECS"] = Dict { { "paymentOption", "OTM" }, { "payoutId", "P7" } };
    auto approved = post("/transaction/sip/approve", body);
    ASSERT_EQ(approved["status"], true);
    // Approval keeps the saved id rather than issuing a new one.
    EXPECT_EQ(approved["data"]["transactionId"], id);
    EXPECT_FALSE(dict::string(approved["data"], "srnNo").value_or("").empty());
    // The posts above name no bearer, and the record is found under the demo investor.
    auto stored = server.transactions().find("demo.investor", id);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->approved);
}

// A top-up is of an approved SIP of the investor's folio, with a yearly or half-yearly step and
// one of that folio's one-time mandates, each refused in the SIP's words.
TEST_F(SipRoutesTest, aTopUpIsOfARunningSipWithItsFoliosOwnMandate)
{
    // The last row of the table sends this request unchanged and expects approval, so each refusal
    // can be put down to the one thing its row changes.
    Dict const topUp { { "uuid", "" }, { "transactionId", "SIP0001" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" },
        { "amount", 5000.0 }, { "frequency", "OM" }, { "topupFrequency", "Y" }, { "toDate", "31-Dec-9999" },
        { "topupPercentage", 10 }, { "topupCapMonthYear", "01-Jan-2027" },
        { "bankDetailsForECS", Dict { { "paymentOption", "OTM" }, { "payoutId", "P7" } } } };
    // Copies the valid request and replaces one key whole. A new bankDetailsForECS therefore loses
    // the old payoutId unless it brings its own, which the row with no mandate named relies on.
    auto with = [&topUp](char const* key, Dict value) {
        auto body = topUp;
        body[key] = std::move(value);
        return body;
    };
    auto otm = [](char const* payoutId) { return Dict { { "paymentOption", "OTM" }, { "payoutId", payoutId } }; };
    // A SIP approved in the app, in the other folio, ending before its mandate (P9) expires.
    auto sip = post("/transaction/sip/approve", { { "formType", "SIP" }, { "folioNumber", "5647382910" }, { "schemeCode", "EQ05G" },
                                                     { "installmentAmount", 1000.0 }, { "frequency", "OM" }, { "sipDate", "16-Jun-2027" },
                                                     { "toDate", "16-Dec-2030" }, { "bankDetailsForECS", otm("P9") } });
    // This id is used only after the table, for the second top-up that should succeed.
    auto approvedSip = dict::string(dict::object(sip, "data"), "transactionId").value_or("");
    ASSERT_FALSE(approvedSip.empty()) << sip.dump();
    // Saved but never approved, for the row that shows an id alone is not enough.
    auto saved = post("/transaction/sip/save", { { "formType", "SIP" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" } });
    auto savedSip = dict::string(dict::object(saved, "data"), "transactionId").value_or("");

    // Expected refusals are fetched from the server by key, not spelled out here. Several causes
    // share one text: an unknown, foreign, unapproved, cancelled or completed SIP all give
    // unknownSip.
    auto const notOwn = server.message("sip.json", "notOwnAccount");
    auto const noSip = server.message("sip.json", "unknownSip");
    struct Case {
        char const* why;
        Dict body;
        std::string refusal; // none: approved
        // Rows that leave this out act as the demo investor; only one row names somebody else.
        std::string userId = demoInvestor;
    };
    // All rows run against one server, and the approving row stands last, so the refusals are
    // checked before any top-up has gone through.
    std::vector<Case> const cases {
        { "an e-mandate", with("bankDetailsForECS", Dict { { "paymentOption", "EC" } }), server.message("sip.json", "noMandate") },
        { "a quarterly step", with("topupFrequency", "Q"), server.message("sip.json", "noTopUp") },
        { "no such SIP", with("transactionId", "NO-SUCH-SIP"), noSip },
        { "a SIP of the other folio", with("transactionId", "SIP0002"), noSip },
        { "a saved SIP not approved", with("transactionId", savedSip), noSip },
        { "a cancelled SIP", with("transactionId", "SIP0037"), noSip },
        { "a completed SIP", with("transactionId", "SIP0043"), noSip },
        { "another folio's mandate", with("bankDetailsForECS", otm("P9")), notOwn },
        { "a made-up mandate", with("bankDetailsForECS", otm("P77")), notOwn },
        { "no mandate named", with("bankDetailsForECS", Dict { { "paymentOption", "OTM" } }), notOwn },
        { "a folio not the investor's", with("folioNumber", "9999999999"), server.message("sip.json", "unknownFolio") },
        { "the demo's SIP for another investor", topUp, server.message("sip.json", "unknownFolio"), "new.investor" },
        { "the running SIP", topUp, "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto reply = post("/transaction/existing/sip/topup/approve", c.body, bearer(c.userId));
        // An empty refusal doubles as the expected verdict: the status must be true exactly when
        // the row names no message.
        EXPECT_EQ(reply["status"], c.refusal.empty()) << reply.dump();
        if (!c.refusal.empty()) {
            EXPECT_EQ(dict::string(reply, "message"), c.refusal);
        }
    }
    // SIP, folio and mandate have to move together: the table shows that SIP0002 or P9 alone,
    // against folio 1029384756, is refused.
    auto own = with("transactionId", approvedSip);
    own["folioNumber"] = "5647382910";
    own["bankDetailsForECS"] = otm("P9");
    // The base request's cap of 01-Jan-2027 would fall before this SIP's first instalment on
    // 16-Jun-2027.
    own["topupCapMonthYear"] = "01-Jul-2028"; // a year after it starts
    auto approved = post("/transaction/existing/sip/topup/approve", own);
    ASSERT_EQ(approved["status"], true) << approved.dump();
    auto stored = server.transactions().find(demoInvestor, dict::string(approved["data"], "transactionId").value_or(""));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->approved);
}

// The e-mandate banks are the bearer's own accounts at banks that offer e-mandate: the demo
// investor's (its co-operative bank's account is not one), a new investor's first folio's one
// bank and never another investor's; an approval debiting any other account is refused.
TEST_F(SipRoutesTest, theMandateBanksAreTheInvestorsOwn)
{
    std::string const newInvestor = "new.investor";
    // Flattens each bank to "name account payoutId", so that one comparison checks the fields, the
    // number of banks and their order.
    auto accounts = [&](std::string const& userId) {
        std::vector<std::string> listed;
        for (auto const& bank : dict::array(dict::object(get("/bank/list/sip", bearer(userId)), "data"), "bankList"))
            listed.push_back(dict::string(bank, "bankName").value_or("") + " " + dict::string(bank, "accountNumber").value_or("") + " "
                + dict::string(bank, "payoutId").value_or(""));
        return listed;
    };
    EXPECT_EQ(accounts(newInvestor), std::vector<std::string> {}) << "no folio yet";
    Dict draft { { "holdmode", "SINGLE" },
        { "bankDetails", Dict { { "bankName", "Arbor Bank" }, { "accountNumber", "123456789012" }, { "accountType", "SB" } } } };
    // A folio takes two calls: saving the draft gives an id, and creating the folio from that id
    // gives the folio number.
    auto id = dict::string(dict::object(post("/folio/saveFolio", draft, bearer(newInvestor)), "data"), "id").value_or("");
    auto folio = dict::string(dict::object(post("/folio/createNewFolio", { { "id", id } }, bearer(newInvestor)), "data"), "folioNumber");
    ASSERT_TRUE(folio);

    // Read after the new folio exists, so an account leaking from one investor to the other would
    // show in either list.
    EXPECT_EQ(accounts(demoInvestor),
        (std::vector<std::string> { "Harbour Bank 50100012345678 P1", "Deccan Commercial Bank 3456789012 P3" }));
    // The payoutId expected for a new folio's bank is its folio number followed by -B1.
    EXPECT_EQ(accounts(newInvestor), std::vector<std::string> { "Arbor Bank 123456789012 " + *folio + "-B1" });

    struct Case {
        char const* why;
        std::string userId;
        std::string folio;
        Dict mandate;
        bool approved;
    };
    // An e-mandate names its account by bank and accNumber, whereas a one-time mandate names it by
    // payoutId.
    auto eMandate = [](char const* bank, char const* account) {
        return Dict { { "paymentOption", "EC" }, { "bankName", bank }, { "accNumber", account } };
    };
    // Bank and number must match as a pair: 50100012345678 is accepted with Harbour Bank but
    // refused with Deccan Commercial Bank, although the demo investor has accounts at both.
    Case const cases[] = {
        { "the new investor's own bank", newInvestor, *folio, eMandate("Arbor Bank", "123456789012"), true },
        { "the demo investor's bank for the new investor", newInvestor, *folio, eMandate("Harbour Bank", "50100012345678"), false },
        { "the demo investor's bank", demoInvestor, "1029384756", eMandate("Harbour Bank", "50100012345678"), true },
        { "the demo investor's bank of the other folio", demoInvestor, "5647382910", eMandate("Deccan Commercial Bank", "3456789012"), true },
        { "its account number at another bank", demoInvestor, "1029384756", eMandate("Deccan Commercial Bank", "50100012345678"), false },
        { "its account number with no bank", demoInvestor, "1029384756",
            Dict { { "paymentOption", "EC" }, { "accNumber", "50100012345678" } }, false },
        { "an own bank that offers no e-mandate", demoInvestor, "1029384756", eMandate("Western Co-operative Bank", "00223344556"), false },
        { "no account", demoInvestor, "1029384756", Dict { { "paymentOption", "EC" } }, false },
        { "the folio's one-time mandate", demoInvestor, "1029384756", Dict { { "paymentOption", "OTM" }, { "payoutId", "P7" } }, true },
        { "another folio's one-time mandate", demoInvestor, "1029384756", Dict { { "paymentOption", "OTM" }, { "payoutId", "P9" } }, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // Only folio, mandate and bearer vary between rows; the scheme, amount and dates stay the
        // same, so they cannot explain a differing verdict.
        Dict body { { "formType", "SIP" }, { "folioNumber", c.folio }, { "schemeCode", "EQ01G" }, { "installmentAmount", 1000.0 },
            { "frequency", "OM" }, { "sipDate", "16-Jun-2027" }, { "toDate", "16-Dec-2040" }, { "bankDetailsForECS", c.mandate } };
        auto reply = post("/transaction/sip/approve", body, bearer(c.userId));
        EXPECT_EQ(reply["status"], c.approved);
        if (!c.approved) {
            // Every refused row gets this one text, including the one-time mandate of another
            // folio.
            EXPECT_EQ(dict::string(reply, "message"),
                "This bank account is not registered in your folios. Please choose one of your own bank accounts for the mandate.");
        }
    }
}

TEST_F(SipRoutesTest, theBanksAndTheNonBusinessDates)
{
    auto banks = get("/bank/list/sip");
    ASSERT_EQ(banks["status"], true);
    ASSERT_FALSE(banks["data"]["bankList"].empty());
    auto address = dict::string(banks["data"]["bankList"][0], "netBankingUrl").value_or("");
    // The net banking address must lie on the server under test, whose base URL is only known at
    // run time.
    EXPECT_TRUE(address.starts_with(server.baseUrl() + "/netbanking/")) << address;
    EXPECT_NE(address.find("/netbanking/"), std::string::npos);

    auto dates = get("/nonBusinessDate?schemeCode=EQ01G");
    ASSERT_EQ(dates["status"], true);
    // Four months hold about 17 weekends, or 34 days, so 30 leaves room for where the period
    // starts. The key's odd spelling is what the reply uses and has to match.
    EXPECT_GE(dates["data"]["nonBuisnessDates"].size(), 30u) << "the weekends of four months";
    EXPECT_TRUE(dates["data"]["currentDate"].is_string());
    // The scheme code is required: without it the dates are refused.
    EXPECT_EQ(get("/nonBusinessDate")["status"], false);
}

}
