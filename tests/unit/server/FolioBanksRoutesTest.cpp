// A folio has one set of bank accounts: the profile's payout banks, the flows' bank lists, the
// TPV accounts and the mandates name the same accounts, the default first; the approvals pay
// only those; a change made in the profile shows in the flows.
#include "tests/unit/server/RouteTest.h"

#include "server/FolioBankStore.h"
#include "server/UserStore.h"

#include <algorithm>
#include <set>

namespace {

// Posts to the running server and compares what its routes say about one folio's banks. The
// helpers turn each reply's list into short "name last-four" labels, so lists that differ in key
// names can be compared in one step, order included. The first test reads the lists, the second
// sends approvals that name a bank or account, and the last two change the server's state and read
// the lists again. Each helper call is a fresh request, so a read after a change shows the new
// state.
class FolioBanksRoutesTest : public RouteTest {
protected:
    static Dict data(Dict const& reply) { return dict::object(reply, "data"); }

    // "Harbour Bank 5678" for each bank of a list: the name and the account's last four digits.
    static std::vector<std::string> named(std::vector<Dict> const& banks, char const* accountKey)
    {
        std::vector<std::string> names;
        for (auto const& bank : banks) {
            auto account = dict::string(bank, accountKey).value_or("");
            // The min keeps substr in range: "50100012345678" has 14 digits, so the cut starts at
            // 10 and gives "5678", while an account shorter than four is kept whole. Taking only
            // the tail also lets an account masked in its leading digits match the full one.
            names.push_back(dict::string(bank, "bankName").value_or("") + " " + account.substr(account.size() - std::min<size_t>(4, account.size())));
        }
        return names;
    }

    std::vector<Dict> profileBanks(std::string const& folio)
    {
        return dict::array(data(post("/profile/folio/details", { { "folioNumber", folio } })), "bankDetails");
    }
    std::vector<Dict> flowBanks(std::string const& folio)
    {
        return dict::array(data(post("/folio/scheme/bankList", { { "folioNumber", folio } })), "bankList");
    }
};

TEST_F(FolioBanksRoutesTest, everyListOfAFolioNamesTheSameBanksDefaultFirst)
{
    struct Case {
        char const* folio;
        std::vector<std::string> banks;
    };
    // Three banks, one and none: the order matters only for the first folio, and the last shows
    // that a folio without banks gets empty lists.
    std::vector<Case> const cases {
        { "1029384756", { "Harbour Bank 5678", "Western Co-operative Bank 4556", "Deccan Commercial Bank 9012" } },
        { "5647382910", { "Harbour Bank 5678" } },
        { "7788990011", {} },
    };
    for (auto const& [folio, banks] : cases) {
        SCOPED_TRACE(folio);
        auto profile = profileBanks(folio);
        EXPECT_EQ(named(profile, "accountNumber"), banks) << "Profile, Payout Banks";
        EXPECT_EQ(named(flowBanks(folio), "bankAcNo"), banks) << "redemption and SWP";
        auto instant = data(get(std::string("/scheme/") + folio + "/instantRedemption"));
        EXPECT_EQ(named(dict::array(instant, "bankList"), "bankAcNo"), banks) << "instant redemption";
        // The folio with no banks has no first element to read, so the default flags are checked
        // only where the profile lists something.
        if (!profile.empty()) {
            EXPECT_EQ(dict::boolean(profile[0], "defaultBank"), true);
            EXPECT_EQ(dict::boolean(flowBanks(folio)[0], "primaryFlag"), true);
        }

        // A TPV payment and a mandate draw on the folio's own accounts.
        std::set<std::string> accounts;
        // The profile's full account numbers are the reference set. For the folio without banks it
        // stays empty, so any TPV account or mandate returned for that folio fails the loops
        // below.
        for (auto const& bank : profile)
            accounts.insert(dict::string(bank, "accountNumber").value_or(""));
        for (auto const& account : dict::array(data(post("/bank/account", { { "folioNumber", folio }, { "bankCode", "HDF" } })), "accountNumbers"))
            EXPECT_TRUE(accounts.contains(account.get<std::string>())) << account;
        auto mandates = dict::array(data(post("/folio/otm", { { "transactionType", "SIP" }, { "folioNo", folio } })), "bankList");
        auto listed = dict::array(data(post("/profile/folio/details", { { "folioNumber", folio } })), "otm");
        // The labels are compared as ordered lists, so the profile must give the same mandates in
        // the same order as the payment does for a SIP.
        EXPECT_EQ(named(listed, "accountNumber"), named(mandates, "accountNumber")) << "the profile's mandates are the payment's";
        for (auto const& mandate : mandates)
            EXPECT_TRUE(accounts.contains(dict::string(mandate, "accountNumber").value_or(""))) << mandate.dump();
    }
}

TEST_F(FolioBanksRoutesTest, approvalsPayOnlyTheFoliosBanks)
{
    struct Case {
        char const* why;
        char const* path;
        Dict body;
        bool approved;
    };
    // The base bodies leave out payoutId, so that a case can add a good one, a wrong one or none
    // at all.
    Dict const redemption { { "formType", "REDEMPTION" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 5000 } };
    Dict const instant { { "formType", "REDEMPTION" }, { "isInstantRedemption", true }, { "folioNumber", "1029384756" },
        { "schemeCode", "LQ01G" }, { "amount", 5000 } };
    Dict const swp { { "formType", "SWP" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 1100 }, { "frequency", "OM" } };
    Dict const purchase { { "formType", "PURCHASE" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 5000.0 } };
    // The body is taken by value, so the shared const bases stay as they are and calls can be
    // nested to set several keys.
    auto with = [](Dict body, char const* key, Dict value) {
        body[key] = std::move(value);
        return body;
    };
    // A purchase names its account twice, here inside paymentInfo and again at the top of the
    // body; the cases put the same number in both.
    auto tpv = [](char const* account) {
        return Dict { { "paymentMode", "WEB" }, { "bankCode", "HDF" }, { "tpvEnableFlag", "Y" }, { "gateWayVendor", "BILLDESK" },
            { "accountNumber", account } };
    };
    // P3 passes for both kinds of redemption, but P2 passes only for the SWP: being the folio's
    // bank is not enough for an instant payout, which also needs IMPS.
    std::vector<Case> const cases {
        { "the third bank of the folio", "/transaction/redemption/approve", with(redemption, "payoutId", "P3"), true },
        { "no bank of the folio", "/transaction/redemption/approve", with(redemption, "payoutId", "P9"), false },
        { "no bank at all", "/transaction/redemption/approve", redemption, false },
        { "an eligible bank", "/transaction/instant/redemption/approve", with(instant, "payoutId", "P3"), true },
        { "a bank without IMPS", "/transaction/instant/redemption/approve", with(instant, "payoutId", "P2"), false },
        { "a bank of the folio", "/transaction/swp/approve", with(swp, "payoutId", "P2"), true },
        { "another folio's bank", "/transaction/swp/approve", with(swp, "payoutId", "P9"), false },
        { "the folio's Harbour account", "/transaction/purchase/approve",
            with(with(purchase, "paymentInfo", tpv("50100012345678")), "accountNumber", "50100012345678"), true },
        { "an account the folio does not list", "/transaction/purchase/approve",
            with(with(purchase, "paymentInfo", tpv("50100087654321")), "accountNumber", "50100087654321"), false },
    };
    for (auto const& [why, path, body, approved] : cases) {
        SCOPED_TRACE(why);
        EXPECT_EQ(dict::boolean(post(path, body), "status"), approved);
    }
}

TEST_F(FolioBanksRoutesTest, aChangeInTheProfileShowsInTheFlows)
{
    // Account 3456789012 is the Deccan Commercial Bank one, third in this folio's list, hence
    // index 2 in the reads below.
    auto updated = post("/folio/bank/update/ifsc", { { "folioNumber", "1029384756" }, { "bankAccountNumber", "3456789012" }, { "ifscCode", "DCBL0000999" } });
    ASSERT_EQ(dict::boolean(updated, "status"), true);
    EXPECT_EQ(dict::string(flowBanks("1029384756")[2], "ifscCode"), "DCBL0000999");
    EXPECT_EQ(dict::string(profileBanks("1029384756")[2], "ifscCode"), "DCBL0000999");
    EXPECT_EQ(dict::string(flowBanks("5647382910")[0], "ifscCode"), "HRBR0001234") << "another folio's stays";
    // The same account that was just updated is refused under the other folio, so the refusal
    // comes from the pairing and not from an unknown account.
    auto refused = post("/folio/bank/update/ifsc", { { "folioNumber", "5647382910" }, { "bankAccountNumber", "3456789012" }, { "ifscCode", "DCBL0000999" } });
    EXPECT_EQ(dict::boolean(refused, "status"), false) << "an account of another folio";
}

// A folio made in the app takes its banks from what its creation keeps, the default first.
TEST_F(FolioBanksRoutesTest, aCreatedFoliosBanksComeFromItsSource)
{
    auto folio = std::string("91100001");
    server.users().mapFolio(demoInvestor, folio);
    // The function answers a null Dict for other folios, which leaves the fixture's banks in force
    // for them. It holds its own copy of the number, as it is called later, when a list is asked
    // for.
    server.folioBanks().setCreatedFolioBanks([folio](std::string const& number) {
        if (number != folio)
            return Dict();
        // The default bank is placed second on purpose: the source gives Bayside then Harbour, and
        // the lists must give Harbour then Bayside.
        return Dict::array({ Dict { { "bankName", "Bayside Bank" }, { "accountNumber", "123456789012" }, { "payoutId", "N2" } },
            Dict { { "bankName", "Harbour Bank" }, { "accountNumber", "50100012345678" }, { "payoutId", "N1" }, { "defaultBank", true } } });
    });
    std::vector<std::string> const banks { "Harbour Bank 5678", "Bayside Bank 9012" };
    EXPECT_EQ(named(flowBanks(folio), "bankAcNo"), banks);
    EXPECT_EQ(named(profileBanks(folio), "accountNumber"), banks);
    EXPECT_EQ(named(flowBanks("1029384756"), "bankAcNo").size(), 3u) << "the fixture's folios keep their own";
}

}
