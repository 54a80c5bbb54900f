// The stand-in server's purchase routes over real sockets: save and approve over the
// transaction store, the payment lists, and the stand-in gateway.
#include "tests/unit/server/RouteTest.h"

#include "server/TransactionStore.h"

#include <string_view>

namespace {

// Drives purchases through the HTTP routes and compares the replies with what the transaction
// store holds afterwards. Requests go out as the demo investor unless a test passes another
// investor's headers, and the store is then read for that same investor. Tests that need a new
// investor's bank first make a folio there, because the banks offered and the accounts accepted
// follow from the folios held. The table tests count the investor's transactions around each
// approval: one more after an accepted payment, the same number after a refused one.
class PurchaseRoutesTest : public RouteTest {
protected:
    // The smallest full purchase body, on a folio of the demo investor. Only the payment part
    // varies between cases, so a refusal can be put down to it.
    static Dict purchase(Dict payment)
    {
        return { { "formType", "PURCHASE" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 5000.0 },
            { "paymentInfo", std::move(payment) } };
    }
    /// A folio the investor makes in the app with one account, at the bank of that name.
    std::string makeFolio(httplib::Headers const& as, char const* bank, char const* account)
    {
        // Takes two steps: saving the draft yields an id, and submitting that id yields the folio
        // number. A failure in either comes back as an empty string, so callers assert that the
        // result is not empty before they use it.
        Dict draft { { "holdmode", "SINGLE" }, { "bankDetails", Dict { { "bankName", bank }, { "accountNumber", account }, { "accountType", "SB" } } } };
        auto id = dict::string(dict::object(post("/folio/saveFolio", draft, as), "data"), "id").value_or("");
        return dict::string(dict::object(post("/folio/createNewFolio", { { "id", id } }, as), "data"), "folioNumber").value_or("");
    }
};

TEST_F(PurchaseRoutesTest, aSavedPurchaseIsUpdatedAndApprovedUnderOneId)
{
    // A save is accepted with only a folio and a scheme, without amount or payment. The approval
    // below supplies those.
    auto saved = post("/transaction/purchase/save", { { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" } });
    ASSERT_EQ(saved["status"], true);
    auto id = dict::string(saved["data"], "transactionId").value_or("");
    ASSERT_FALSE(id.empty());

    auto body = purchase({ { "paymentMode", "RTGS" }, { "utr", "U1" } });
    // The id ties the approval to the saved record. Without it the approval would make a record of
    // its own, as the web payment further down does.
    body["id"] = id;
    auto approved = post("/transaction/purchase/approve", body);
    ASSERT_EQ(approved["status"], true);
    EXPECT_EQ(approved["data"]["transactionId"], id);
    EXPECT_FALSE(approved["data"].contains("data")) << "no link for a transfer";
    // Read from the store itself, not from a reply, to show that the approval marked the saved
    // record and put the later payment details into it.
    auto stored = server.transactions().find("demo.investor", id);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->approved);
    EXPECT_EQ(stored->body["paymentInfo"]["utr"], "U1");

    auto web = post("/transaction/purchase/approve", purchase({ { "paymentMode", "WEB" }, { "bankCode", "KVB" }, { "webMode", "BILLDESK" } }));
    ASSERT_EQ(web["status"], true);
    EXPECT_NE(web["data"]["transactionId"], id) << "without an id, a new record";
    // Net banking does get a message to hand to the gateway. The ampersand shows that it carries
    // more than one field.
    EXPECT_TRUE(dict::string(web["data"], "data").value_or("").find('&') != std::string::npos);
}

TEST_F(PurchaseRoutesTest, approvalsMissingWhatTheirModeNeedsAreRefused)
{
    struct Case {
        char const* why;
        Dict payment;
        // Fields merged into the top level of the body, beside the payment part; the id of a
        // transaction belongs there.
        Dict extra;
    };
    Case const cases[] = {
        { "no payment mode", Dict::object(), Dict::object() },
        { "net banking without a bank", { { "paymentMode", "WEB" } }, Dict::object() },
        { "a TPV bank without the account", { { "paymentMode", "WEB" }, { "bankCode", "HDF" }, { "tpvEnableFlag", "Y" } },
            Dict::object() },
        { "a mandate the folio does not hold", { { "paymentMode", "OTM" }, { "payoutId", "P9" } }, Dict::object() },
        { "an id never issued", { { "paymentMode", "RTGS" } }, { { "id", "T404" } } },
    };
    for (auto const& item : cases) {
        // Names the failing case in the output, since all of them share the same expectations.
        SCOPED_TRACE(item.why);
        auto body = purchase(item.payment);
        for (auto const& [key, value] : item.extra.items())
            body[key] = value;
        auto reply = post("/transaction/purchase/approve", body);
        EXPECT_EQ(reply["status"], false);
        // Asks only that there is some message; the tests below pin the exact wording of
        // particular refusals.
        EXPECT_FALSE(dict::string(reply, "message").value_or("").empty());
    }
}

// A purchase is paid only in the modes the app's payment pages send, as they spell them: any other
// is refused in words and records nothing, whatever bank or account it names, before any check of
// a mode it might resemble.
TEST_F(PurchaseRoutesTest, aPurchaseIsPaidOnlyInTheAppsOwnModes)
{
    auto const newInvestor = bearer("new.investor");
    // Makes the account in the case about another investor's account a real one on this server, so
    // that the refusal is not merely due to an unknown account. The folio number itself is not
    // used again.
    auto const otherInvestors = makeFolio(newInvestor, "Arbor Bank", "123456789012");
    ASSERT_FALSE(otherInvestors.empty());
    struct Case {
        char const* why;
        Dict payment;
        bool approved;
    };
    // A bank code that is on no list. The cases built on it still expect the message about the
    // mode, which shows that the mode is judged before the bank.
    Dict const atZzz { { "bankCode", "ZZZ" }, { "webMode", "BILLDESK" } };
    Case const cases[] = {
        { "net banking in lower case", with(atZzz, "paymentMode", "web"), false },
        { "net banking by another name", with(atZzz, "paymentMode", "NETBANKING"), false },
        { "a made-up mode", with(atZzz, "paymentMode", "ZZZ"), false },
        { "a made-up mode from another investor's account",
            { { "paymentMode", "ZZZ" }, { "bankName", "Arbor Bank" }, { "bankAcNo", "123456789012" }, { "accountNumber", "123456789012" } }, false },
        { "UPI, which no page of the app sends", { { "paymentMode", "UPI" } }, false },
        { "a one-time mandate in lower case", { { "paymentMode", "otm" }, { "payoutId", "P7" } }, false },
        { "an e-mandate, a SIP's", { { "paymentMode", "EC" }, { "payoutId", "P7" } }, false },
        { "a mode that is not text", { { "paymentMode", 1 } }, false },
        { "net banking at a gateway bank", { { "paymentMode", "WEB" }, { "bankCode", "KVB" }, { "webMode", "BILLDESK" } }, true },
        { "NEFT/RTGS", { { "paymentMode", "RTGS" }, { "utr", "U1" } }, true },
        { "the fund transfer", { { "paymentMode", "ZORV" }, { "bankBranch", "Fort" } }, true },
        { "the one-time mandate", { { "paymentMode", "OTM" }, { "payoutId", "P7" } }, true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // Counted anew for each case, because approved cases add to the same store and a single
        // count taken before the loop would soon be out of date.
        auto const before = server.transactions().all(demoInvestor).size();
        auto reply = post("/transaction/purchase/approve", purchase(c.payment));
        EXPECT_EQ(reply["status"], c.approved) << reply.dump();
        EXPECT_EQ(server.transactions().all(demoInvestor).size(), before + (c.approved ? 1 : 0));
        if (!c.approved) {
            // A mode that is text but unknown gets one message. A mode that is not text, such as
            // the number 1, gets the message for no mode at all.
            EXPECT_EQ(dict::string(reply, "message"), c.payment["paymentMode"].is_string() ? server.message("purchase.json", "unknownPaymentMode")
                                                                                               : server.message("purchase.json", "noPaymentMode"));
        }
    }
}

TEST_F(PurchaseRoutesTest, paymentListsAndTheGatewayPage)
{
    auto banks = post("/bank/list", { { "trnxType", "PURCHASE" }, { "liquidSchemeFlag", false } });
    EXPECT_EQ(banks["data"]["bankList"].size(), 6u) << "the gateway's four and the investor's own two others";
    // Two fewer than above: the liquid list leaves out two of the gateway's banks, Other Banks and
    // Sundaram Co-operative Bank, and keeps the investor's own two.
    auto liquid = post("/bank/list", { { "trnxType", "PURCHASE" }, { "liquidSchemeFlag", true } });
    EXPECT_EQ(liquid["data"]["bankList"].size(), 4u);
    auto accounts = post("/bank/account", { { "folioNumber", "1029384756" }, { "bankCode", "HDF" } });
    EXPECT_EQ(accounts["data"]["accountNumbers"], Dict::array({ "50100012345678" })) << "the folio's one account at the bank";
    auto mandates = post("/folio/otm", { { "transactionType", "purchase" }, { "folioNo", "1029384756" } });
    // P7 is the mandate the approval tests pay with; P9, which this folio does not hold, is
    // refused there.
    EXPECT_EQ(mandates["data"]["bankList"][0]["payoutId"], "P7");
    // Each mandate names the account it debits: the SIP pages and its confirmation show it.
    for (auto const& mandate : mandates["data"]["bankList"])
        EXPECT_FALSE(dict::string(mandate, "accountNumber").value_or("").empty()) << mandate.dump();
    // A folio number the investor does not have is refused, not answered with an empty list of
    // mandates.
    EXPECT_EQ(post("/folio/otm", { { "folioNo", "999" } })["status"], false);
    // This list is read with GET, so the token header is written out here.
    auto visa = client->Get(server.paths().data("/bank/list/visa/debit"), { { "Authorization", "bearer " + token } });
    ASSERT_TRUE(visa);
    EXPECT_EQ(dict::parse(visa->body).value_or(Dict())["data"]["bankList"].size(), 2u);
    auto upi = post("/upi/check/virtualAddress", { { "virtualAddress", "asha@harbour" } });
    EXPECT_EQ(upi["data"]["valid"], true);

    // The form has three fields. The ampersand and equals signs inside msg are percent-encoded, so
    // they stay part of its value and do not split it into further fields.
    auto page = client->Post("/pgidsk/PGIMerchantRequestHandler", "msg=ref%3DT1%26amt%3D5&hidRequestId=PGIME1000&hidOperation=ME100",
        "application/x-www-form-urlencoded");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    // Decoding gives ref=T1&amt=5, and the page must then escape the ampersand for HTML, hence the
    // &amp; in the expected text.
    EXPECT_NE(page->body.find("ref=T1&amp;amt=5"), std::string::npos) << "the message arrives decoded";
    EXPECT_NE(page->body.find("href=\"/payment/home?status=success\""), std::string::npos);
}

// The net-banking wheel offers, beside the gateway's banks, the bearer's own folios' banks, and a
// payment from one reaches the gateway for the folio that banks there, as the app goes: the bank's
// TPV flag, the folio's account at it, the approval.
TEST_F(PurchaseRoutesTest, aNewInvestorPaysByNetBankingFromTheirOwnBank)
{
    auto const investor = bearer("new.investor");
    // Returns the bank names in the order the server lists them, so the comparisons below check
    // the order as well as the names.
    auto wheel = [&](bool liquid) {
        std::vector<std::string> names;
        for (auto const& bank : dict::array(dict::object(post("/bank/list", { { "trnxType", "PURCHASE" }, { "liquidSchemeFlag", liquid } }, investor), "data"), "bankList"))
            names.push_back(dict::string(bank, "bankName").value_or(""));
        return names;
    };
    auto const arbor = makeFolio(investor, "Arbor Bank", "123456789012");
    // Harbour Bank is already one of the gateway's banks, so this folio adds no second entry to
    // the wheel. Only Arbor Bank is new, and it comes last.
    auto const harbour = makeFolio(investor, "Harbour Bank", "987654321098");
    ASSERT_FALSE(arbor.empty());
    ASSERT_FALSE(harbour.empty());
    EXPECT_EQ(wheel(false), (std::vector<std::string> { "Harbour Bank", "Kaveri Bank", "Other Banks", "Sundaram Co-operative Bank", "Arbor Bank" }));
    EXPECT_EQ(wheel(true), (std::vector<std::string> { "Harbour Bank", "Kaveri Bank", "Arbor Bank" }));

    struct Case {
        char const* why;
        std::string folio;
        char const* bankName;
        std::string refusal; // none: the payment reaches the gateway
    };
    Case const cases[] = {
        { "the Arbor folio from Arbor Bank", arbor, "Arbor Bank", "" },
        { "the Harbour folio from Harbour Bank", harbour, "Harbour Bank", "" },
        { "the Arbor folio from Harbour Bank", arbor, "Harbour Bank", server.message("purchase.json", "noAccounts") },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // Stays empty if the list lacks the bank, and the check of the TPV flag then fails before
        // any payment is tried.
        Dict bank;
        for (auto const& each : dict::array(dict::object(post("/bank/list", { { "trnxType", "PURCHASE" } }, investor), "data"), "bankList"))
            bank = dict::string(each, "bankName") == c.bankName ? each : bank;
        ASSERT_EQ(dict::string(bank, "tpvEnableFlag"), "Y") << "paid from the folio's own account";
        // The bank code is taken from the list entry just found, so the account lookup and the
        // approval name the bank exactly as the server offered it.
        auto accounts = post("/bank/account", { { "folioNumber", c.folio }, { "bankCode", bank["bankCode"] } }, investor);
        if (!c.refusal.empty()) {
            // The Arbor folio has its only account at Arbor Bank, so asking for its accounts at
            // Harbour Bank ends here and no approval is sent.
            EXPECT_EQ(dict::string(accounts, "message"), c.refusal);
            continue;
        }
        auto account = dict::array(dict::object(accounts, "data"), "accountNumbers");
        ASSERT_EQ(account.size(), 1u) << accounts.dump();
        // The account found goes at the top level of the body, while the TPV flag is sent both
        // there and inside the payment part.
        Dict body { { "formType", "PURCHASE" }, { "folioNumber", c.folio }, { "schemeCode", "EQ01G" }, { "amount", 5000 },
            { "accountNumber", account[0] }, { "tpvEnableFlag", "Y" },
            { "paymentInfo", Dict { { "paymentMode", "WEB" }, { "bankCode", bank["bankCode"] }, { "tpvEnableFlag", "Y" }, { "webMode", "BILLDESK" } } } };
        auto approved = post("/transaction/purchase/approve", body, investor);
        ASSERT_EQ(approved["status"], true) << approved.dump();
        EXPECT_TRUE(dict::string(dict::object(approved, "data"), "data").value_or("").starts_with("ref=")) << "the gateway's message";
    }
}

// A net-banking payment is judged by the list "/bank/list" gives that investor for that scheme:
// a bank off it is refused, its TPV flag is the list's whatever the request says, and at a TPV
// bank the payment comes from the folio's own account there. A refusal records nothing; the app's
// own bodies, its flag the list's, are approved.
TEST_F(PurchaseRoutesTest, aNetBankingPaymentIsMadeOnlyAtABankTheInvestorWasOffered)
{
    std::string const newInvestor = "new.investor";
    // Two folios with one account each at different banks let the cases pair a folio with a bank
    // it does not use, or a bank with an account of someone else.
    auto const arbor = makeFolio(bearer(newInvestor), "Arbor Bank", "123456789012");
    auto const harbour = makeFolio(bearer(newInvestor), "Harbour Bank", "987654321098");
    ASSERT_FALSE(arbor.empty());
    ASSERT_FALSE(harbour.empty());
    // Looks up the expected wording by key in the server's own messages, so the cases tell the
    // reasons for refusal apart without repeating their text.
    auto says = [this](char const* key) { return server.message("purchase.json", key); };
    struct Case {
        char const* why;
        std::string userId;
        std::string folio;
        char const* scheme;
        char const* bankCode;
        // What the request claims, which need not be what the list says. The forged cases send N
        // for a bank whose flag is Y, and the refusal shows that the claim did not switch off the
        // account check.
        char const* tpvFlag;
        char const* account; // the top-level account the app sends at a TPV bank
        std::string refusal; // none: the payment reaches the gateway
    };
    Case const cases[] = {
        { "a forged N at Harbour Bank, from the demo investor's account", newInvestor, arbor, "EQ01G", "HDF", "N", "50100012345678", says("noAccounts") },
        { "a forged N at Harbour Bank, from another account than the folio's there", newInvestor, harbour, "EQ01G", "HDF", "N", "50100012345678",
            says("notFolioAccount") },
        { "a made-up bank code", newInvestor, arbor, "EQ01G", "ZZZ", "N", "", says("bankNotOffered") },
        { "the demo investor's own Western Co-operative Bank", newInvestor, arbor, "EQ01G", "WCB", "N", "00223344556", says("bankNotOffered") },
        { "the demo's Western Co-operative Bank with a forged N and no account", demoInvestor, "1029384756", "EQ01G", "WCB", "N", "",
            says("noAccount") },
        { "the demo's Western Co-operative Bank from a new investor's account", demoInvestor, "1029384756", "EQ01G", "WCB", "Y", "123456789012",
            says("notFolioAccount") },
        { "an own bank the paying folio does not hold", demoInvestor, "5647382910", "EQ01G", "WCB", "Y", "00223344556", says("noAccounts") },
        { "a liquid purchase at a bank off the liquid list", demoInvestor, "1029384756", "LQ01G", "SUN", "N", "", says("bankNotOffered") },
        { "a liquid purchase at Other Banks", newInvestor, arbor, "LQ01G", "NA", "N", "", says("bankNotOffered") },

        { "the app at a gateway bank", demoInvestor, "1029384756", "EQ01G", "KVB", "N", "", "" },
        { "the app at the direct-fetch vendor's bank", demoInvestor, "1029384756", "EQ01G", "SUN", "N", "", "" },
        { "the app at a TPV gateway bank", demoInvestor, "1029384756", "EQ01G", "HDF", "Y", "50100012345678", "" },
        { "the app at the demo's own bank", demoInvestor, "1029384756", "EQ01G", "WCB", "Y", "00223344556", "" },
        { "the app's liquid purchase at a gateway bank", demoInvestor, "1029384756", "LQ01G", "KVB", "N", "", "" },
        { "the app's liquid purchase at the demo's own bank", demoInvestor, "1029384756", "LQ01G", "DCB", "Y", "3456789012", "" },
        { "the app at a new investor's own bank", newInvestor, arbor, "EQ01G", "ABXX00", "Y", "123456789012", "" },
        { "the app's liquid purchase at a new investor's Harbour Bank", newInvestor, harbour, "LQ01G", "HDF", "Y", "987654321098", "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto const as = bearer(c.userId);
        // The schemes in the cases whose code starts with LQ are the liquid ones. The list must be
        // asked for with the matching flag, since a bank such as SUN is offered for EQ01G but not
        // for LQ01G.
        bool const liquid = std::string_view(c.scheme).starts_with("LQ");
        // Remains empty when the bank is not on the investor's list. That is expected in the
        // refused cases, so it is no failure in itself.
        Dict offered;
        for (auto const& bank : dict::array(dict::object(post("/bank/list", { { "trnxType", "PURCHASE" }, { "liquidSchemeFlag", liquid } }, as), "data"), "bankList"))
            offered = dict::string(bank, "bankCode") == c.bankCode ? bank : offered;
        // Checked only for payments that should succeed: their flag has to be the list's own, or
        // the case would not stand for what the app sends. Refused cases may differ from the list
        // on purpose.
        if (c.refusal.empty()) {
            ASSERT_EQ(dict::string(offered, "tpvEnableFlag"), c.tpvFlag) << "the app sends the list's flag";
        }
        // The account inside the payment part is left empty, and the one that counts is set at the
        // top level below. The vendor comes from the offered bank, with BILLDESK standing in where
        // the bank was not offered.
        Dict body { { "formType", "PURCHASE" }, { "folioNumber", c.folio }, { "schemeCode", c.scheme }, { "amount", 5000 }, { "tpvEnableFlag", c.tpvFlag },
            { "paymentInfo", Dict { { "paymentMode", "WEB" }, { "bankCode", c.bankCode }, { "tpvEnableFlag", c.tpvFlag }, { "accountNumber", "" },
                                 { "webMode", dict::string(offered, "gateWayVendor").value_or("BILLDESK") } } } };
        // Tests the first character, so an empty account leaves the key out altogether and does
        // not send an empty string.
        if (*c.account)
            body["accountNumber"] = c.account;
        // Counted for the investor who pays in this case, as the cases switch between two
        // investors with separate records.
        auto const before = server.transactions().all(c.userId).size();
        auto reply = post("/transaction/purchase/approve", body, as);
        EXPECT_EQ(reply["status"], c.refusal.empty()) << reply.dump();
        if (c.refusal.empty()) {
            EXPECT_FALSE(dict::string(dict::object(reply, "data"), "data").value_or("").empty()) << "the gateway's message or page";
            // Exactly one more, so an approval that recorded the payment twice would fail as well.
            EXPECT_EQ(server.transactions().all(c.userId).size(), before + 1);
        } else {
            // The exact reason matters: a forged flag must fail on the account and an unlisted
            // bank on the offer, and a bare refusal could not tell the two apart.
            EXPECT_EQ(dict::string(reply, "message"), c.refusal);
            EXPECT_EQ(server.transactions().all(c.userId).size(), before) << "a refused payment records nothing";
        }
    }
}

}
