// The stand-in server's answers agree with each other: a folio's holding mode and its joint
// holders, the instant-redemption maximum and the holding's free amount, payout banks a person
// can tell apart, and a switch into the scheme it leaves.
#include "tests/unit/server/RouteTest.h"

#include "server/HoldingStore.h"
#include "server/TransactionStore.h"

#include <cstdlib>
#include <map>
#include <set>

namespace {

// Asks the server's routes through the inherited get and post, then holds each answer against a
// second source: another field of the reply, another route, or the server's own stores. The
// instant-redemption test walks from the folio list to each active folio's schemes and banks, and
// checks every maximum against the holding store. The switch test sends a request with equal
// schemes and then the same request with another target, so only the target can explain the
// different outcome.
class ConsistentAnswersRoutesTest : public RouteTest {
protected:
    // The demo investor's free amount of a scheme in a folio, from the holdings the portfolio lists.
    double freeAmount(std::string const& folioNumber, std::string const& schemeCode)
    {
        // A holding without a readable free amount counts as 0. The caller wants a maximum that is
        // above 0 and no more than this, so such a holding fails the test.
        return dict::number(server.holdings().holding(folioNumber, schemeCode), "freeValueAmount").value_or(0);
    }
};

TEST_F(ConsistentAnswersRoutesTest, onlyAFolioHeldJointlyHasJointHolders)
{
    int joint = 0;
    for (auto const* folio : { "1029384756", "5647382910" }) {
        auto details = dict::object(post("/profile/folio/details", { { "folioNumber", folio } }), "data");
        auto mode = dict::string(details, "folioHoldingMode").value_or("");
        // An empty mode stops the test here, since it also differs from "Single" and would pass
        // the next check for a folio that has holders.
        ASSERT_FALSE(mode.empty()) << folio;
        auto holders = dict::array(details, "jointHolders").size();
        // Checked both ways: a "Single" folio with holders fails, and so does any other mode
        // without them.
        EXPECT_EQ(mode == "Single", holders == 0) << folio << " is held " << mode << " with " << holders << " joint holders";
        // Adds 1 for a folio with holders, however many it has: this counts folios, not people.
        joint += holders > 0;
    }
    EXPECT_EQ(joint, 1) << "one joint folio stays for the joint-holder screens";
}

TEST_F(ConsistentAnswersRoutesTest, anInstantMaximumIsNoMoreThanTheHoldingHasFreeAndItsBanksDiffer)
{
    auto folios = dict::array(dict::object(get("/folio/active/instantRedemption"), "data"), "folioList");
    ASSERT_FALSE(folios.empty());
    for (auto const& folio : folios) {
        auto number = dict::string(folio, "folioNumber").value_or("");
        if (!dict::boolean(folio, "activeFlag").value_or(false))
            continue;
        auto lists = dict::object(get("/scheme/" + number + "/instantRedemption"), "data");
        auto schemes = dict::array(lists, "schemeList");
        EXPECT_FALSE(schemes.empty()) << number;
        for (auto const& scheme : schemes) {
            auto code = dict::string(scheme, "schemeCode").value_or("");
            // The maximum is sent as text, so "25010.00" becomes 25010.0. A missing one is read
            // from "x", which strtod turns into 0, and the check for more than 0 fails.
            double maximum = std::strtod(dict::string(scheme, "maxAmount").value_or("x").c_str(), nullptr);
            EXPECT_LE(maximum, freeAmount(number, code)) << number << " " << code;
            EXPECT_GT(maximum, 0) << number << " " << code;
        }
        // The bank picker's rows show the bank's name alone.
        std::set<std::string> names;
        auto banks = dict::array(lists, "bankList");
        for (auto const& bank : banks)
            names.insert(dict::string(bank, "bankName").value_or(""));
        // The set keeps a repeated name once, so two banks of the same name give 1 name against 2
        // rows.
        EXPECT_EQ(names.size(), banks.size()) << number;
    }
    std::map<std::string, std::string> maxima;
    for (auto const& scheme : dict::array(dict::object(get("/scheme/1029384756/instantRedemption"), "data"), "schemeList"))
        maxima[dict::string(scheme, "schemeCode").value_or("")] = dict::string(scheme, "maxAmount").value_or("");
    EXPECT_EQ(maxima["LQ01G"], "25010.00") << "the holding's free amount, below the scheme's limit";
    EXPECT_EQ(maxima["LQ02G"], "50000.00") << "the instant limit, below the holding's free amount";
    // Looking up a code with [] adds an empty entry when it is absent, so the two lookups above
    // come under this count as well.
    EXPECT_EQ(maxima.size(), 5u) << "every liquid holding of the folio";
}

TEST_F(ConsistentAnswersRoutesTest, aSwitchIntoTheSchemeItLeavesIsRefusedWithAMessage)
{
    auto const sameScheme = "The target scheme cannot be the scheme switched out of in the same folio.";
    // The target page's ask names the source, and is refused in the approval's words.
    Dict ask { { "schemeCode", "EQ01G" }, { "folioNo", "1029384756" }, { "switchOutSchemeCode", "EQ01G" } };
    auto asked = post("/schemeValidation/switch", ask);
    EXPECT_EQ(asked["status"], false);
    EXPECT_EQ(dict::string(asked, "message"), sameScheme);
    ask["schemeCode"] = "EQ02G";
    EXPECT_EQ(post("/schemeValidation/switch", ask)["status"], true) << "another scheme of the folio";

    Dict body { { "formType", "SWITCH" }, { "folioNumber", "1029384756" }, { "switchOutSchemeCode", "EQ01G" }, { "switchInSchemeCode", "EQ01G" },
        { "amount", 5000 } };
    // Counted before the refused request, so the check holds whatever number of approved
    // transactions the investor starts with.
    auto before = server.transactions().approved(demoInvestor).size();
    auto refused = post("/transaction/switch/approve", body);
    EXPECT_EQ(refused["status"], false);
    EXPECT_EQ(dict::string(refused, "message"), sameScheme);
    EXPECT_EQ(server.transactions().approved(demoInvestor).size(), before) << "nothing approved";
    // Folio, amount and source stay as they were; the approval shows that none of them caused the
    // refusal.
    body["switchInSchemeCode"] = "EQ02G";
    EXPECT_EQ(post("/transaction/switch/approve", body)["status"], true);
}

}
