// The stand-in server's one judgement of a one-time mandate, over real sockets: what "/folio/otm"
// offers, what a purchase, a new SIP and a running SIP's top-up may be paid by, and where the
// systematic corner offers a top-up, on the fixture's mandates and on a folio whose one mandate
// can no longer pay.
#include "tests/unit/server/RouteTest.h"

#include "server/TransactionStore.h"
#include "server/routes/TransactionRouteSupport.h"
#include "tests/support/TemporaryFolder.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string const demoFolio = "1029384756";
std::string const otherFolio = "5647382910";

Dict otm(char const* payoutId)
{
    return Dict { { "paymentOption", "OTM" }, { "payoutId", payoutId } };
}

Dict purchaseBy(std::string const& folio, char const* payoutId, double amount)
{
    return { { "formType", "PURCHASE" }, { "folioNumber", folio }, { "schemeCode", "EQ01G" }, { "amount", amount },
        { "paymentInfo", Dict { { "paymentMode", "OTM" }, { "payoutId", payoutId } } } };
}

Dict sipBy(std::string const& folio, Dict mandate, double instalment, char const* end, char const* frequency = "OM")
{
    return { { "formType", "SIP" }, { "folioNumber", folio }, { "schemeCode", "EQ01G" }, { "installmentAmount", instalment },
        { "frequency", frequency }, { "sipDate", "16-Jun-2027" }, { "toDate", end }, { "bankDetailsForECS", std::move(mandate) } };
}

Dict topUpBy(std::string const& folio, char const* sipId, char const* payoutId, double amount)
{
    return { { "transactionId", sipId }, { "folioNumber", folio }, { "topupFrequency", "Y" }, { "topupAmount", amount },
        { "topupCapAmount", 1000000 }, { "bankDetailsForECS", otm(payoutId) } };
}

class OneTimeMandateRoutesTest : public RouteTest {
protected:
    explicit OneTimeMandateRoutesTest(server::StandInServer::Options options = { .https = false })
        : RouteTest(std::move(options))
    {
    }

    struct Case {
        char const* why;
        char const* path;
        Dict body;
        std::string refusal; // none: approved
    };

    /// Each case posted in turn: an approval records one transaction, a refusal says why and
    /// records nothing.
    void expectEach(std::vector<Case> const& cases)
    {
        for (auto const& c : cases) {
            SCOPED_TRACE(c.why);
            auto const before = server.transactions().all(demoInvestor).size();
            auto reply = post(c.path, c.body);
            EXPECT_EQ(reply["status"], c.refusal.empty()) << reply.dump();
            if (!c.refusal.empty()) {
                EXPECT_EQ(dict::string(reply, "message"), c.refusal);
            }
            EXPECT_EQ(server.transactions().all(demoInvestor).size(), before + (c.refusal.empty() ? 1 : 0));
        }
    }

    std::string says(char const* key, char const* placeholder = nullptr, std::string const& value = {})
    {
        auto words = server.message("purchase.json", key);
        return placeholder ? server::filledIn(words, placeholder, value) : words;
    }

    std::vector<std::string> offeredMandates(std::string const& folio)
    {
        std::vector<std::string> ids;
        for (auto const& mandate : dict::array(dict::object(post("/folio/otm", { { "transactionType", "SIP" }, { "folioNo", folio } }), "data"), "bankList"))
            ids.push_back(dict::string(mandate, "payoutId").value_or(""));
        return ids;
    }

    /// The ids of the folio's running SIPs the corner offers a top-up, and of those it does not.
    std::pair<std::vector<std::string>, std::vector<std::string>> topUpOffers(std::string const& folio)
    {
        std::pair<std::vector<std::string>, std::vector<std::string>> offers;
        for (int index = 0; index < 5; ++index) {
            Dict const query { { "pageIndex", index }, { "type", "SIP" }, { "status", "ACTIVE" }, { "pageLimit", 20 } };
            for (auto const& plan : dict::array(dict::object(post("/portfolio/systematic-corner", query), "data"), "schemeOverviewDTOs")) {
                if (dict::string(plan, "folioNumber") != folio)
                    continue;
                auto actions = dict::array(plan, "actions");
                bool const topUp = std::ranges::find(actions, Dict("TopUp")) != actions.end();
                (topUp ? offers.first : offers.second).push_back(dict::string(plan, "id").value_or(""));
            }
        }
        return offers;
    }
};

// The fixture's P8 (a maximum of 25,000, expiring 31 December three years on: 31-Dec-2029 on the
// tests' day) covers a purchase and an instalment up to its maximum and a SIP that ends by its
// expiry; P7 covers more. A top-up is held to neither.
TEST_F(OneTimeMandateRoutesTest, aMandatePaysUpToItsMaximumAndUntilItExpires)
{
    EXPECT_EQ(offeredMandates(demoFolio), (std::vector<std::string> { "P7", "P8" }));
    auto const aboveP8 = says("aboveMandateMaximum", "{amount}", "25,000.00");
    auto const p8EndsFirst = says("mandateExpiresFirst", "{date}", "31-Dec-2029");
    char const* const purchase = "/transaction/purchase/approve";
    char const* const sip = "/transaction/sip/approve";
    char const* const topUp = "/transaction/existing/sip/topup/approve";
    expectEach({
        { "a purchase above P8's maximum", purchase, purchaseBy(demoFolio, "P8", 30000), aboveP8 },
        { "a purchase a paisa above it", purchase, purchaseBy(demoFolio, "P8", 25000.01), aboveP8 },
        { "a purchase of P8's maximum", purchase, purchaseBy(demoFolio, "P8", 25000), "" },
        { "the same purchase by P7", purchase, purchaseBy(demoFolio, "P7", 30000), "" },
        { "a SIP whose instalment is above P8's maximum", sip, sipBy(demoFolio, otm("P8"), 30000, "16-Dec-2028"), aboveP8 },
        { "a SIP by P8 running to 2035", sip, sipBy(demoFolio, otm("P8"), 1000, "16-Dec-2035"), p8EndsFirst },
        { "a SIP by P8 ending the day after it expires", sip, sipBy(demoFolio, otm("P8"), 1000, "01-Jan-2030"), p8EndsFirst },
        { "a SIP by P8 whose end cannot be read", sip, sipBy(demoFolio, otm("P8"), 1000, "someday"), p8EndsFirst },
        { "a SIP by P8 ending the day it expires, of its maximum", sip, sipBy(demoFolio, otm("P8"), 25000, "31-Dec-2029"), "" },
        { "a SIP by P7 above P8's maximum, to 2040", sip, sipBy(demoFolio, otm("P7"), 30000, "16-Dec-2040"), "" },
        { "a top-up by P8 above its maximum of a SIP that runs past its expiry", topUp, topUpBy(demoFolio, "SIP0001", "P8", 30000), "" },
    });
}

// On whatever day the server starts, the fixture's mandates pay as on the tests' day: P8 until
// 31 December three years on (its expiry written relative to the server's day), so a SIP by it
// ending then is approved and one ending the next day is refused; P7 and P9 run longer.
class MandatesOnAnyDayRoutesTest : public OneTimeMandateRoutesTest, public ::testing::WithParamInterface<StartDay> {
protected:
    MandatesOnAnyDayRoutesTest()
        : OneTimeMandateRoutesTest({ .https = false, .today = GetParam().day })
    {
    }
};

TEST_P(MandatesOnAnyDayRoutesTest, payAsOnTheTestsDay)
{
    using namespace std::chrono;
    EXPECT_EQ(offeredMandates(demoFolio), (std::vector<std::string> { "P7", "P8" }));
    EXPECT_EQ(offeredMandates(otherFolio), std::vector<std::string> { "P9" });
    auto const year = year_month_day(server.today()).year();
    auto const p8Expires = server::dateText(sys_days((year + years(3)) / December / 31));
    auto const dayAfter = server::dateText(sys_days((year + years(4)) / January / 1));
    auto const offered = dict::array(dict::object(post("/folio/otm", { { "transactionType", "SIP" }, { "folioNo", demoFolio } }), "data"),
        "bankList");
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(dict::string(offered[1], "omExpiryDate"), p8Expires);
    char const* const sip = "/transaction/sip/approve";
    expectEach({
        { "a SIP by P8 ending the day it expires", sip, sipBy(demoFolio, otm("P8"), 1000, p8Expires.c_str()), "" },
        { "a SIP by P8 ending the day after", sip, sipBy(demoFolio, otm("P8"), 1000, dayAfter.c_str()),
            says("mandateExpiresFirst", "{date}", p8Expires) },
    });
}

INSTANTIATE_TEST_SUITE_P(Days, MandatesOnAnyDayRoutesTest, startDays, dayName);

// A daily SIP is paid only by a mandate that pays as and when presented ("AWP"): P7, not P8
// ("MNTH") nor P9 (no frequency), as the SIP page refuses them. A monthly or quarterly SIP takes
// any of them.
TEST_F(OneTimeMandateRoutesTest, aDailySipTakesOnlyAMandatePaidAsPresented)
{
    auto const notAsPresented = says("notAsPresented");
    char const* const sip = "/transaction/sip/approve";
    expectEach({
        { "a daily SIP by P8", sip, sipBy(demoFolio, otm("P8"), 1000, "16-Dec-2028", "BZ"), notAsPresented },
        { "a daily SIP by P9, of no frequency", sip, sipBy(otherFolio, otm("P9"), 1000, "16-Dec-2028", "BZ"), notAsPresented },
        { "a daily SIP by P7", sip, sipBy(demoFolio, otm("P7"), 1000, "16-Dec-2028", "BZ"), "" },
        { "a monthly SIP by P8", sip, sipBy(demoFolio, otm("P8"), 1000, "16-Dec-2028", "OM"), "" },
        { "a quarterly SIP by P8", sip, sipBy(demoFolio, otm("P8"), 3000, "16-Dec-2028", "Q"), "" },
        { "a monthly SIP by P9", sip, sipBy(otherFolio, otm("P9"), 1000, "16-Dec-2028", "OM"), "" },
    });
}

// A folio whose one mandate (P9) can no longer pay, by its status or by its date: "/folio/otm"
// no longer offers it, the corner offers its SIPs no top-up, and no purchase, SIP or top-up is
// paid by it; other payments of the folio, and the other folio's mandates, go on.
struct UnusableMandate {
    char const* why;
    Dict change;
    char const* refusalKey;
};

void PrintTo(UnusableMandate const& mandate, std::ostream* out)
{
    *out << mandate.why;
}

/// A copy of the fixtures with P9 changed, for as long as the test lasts.
class ChangedFixtures {
protected:
    explicit ChangedFixtures(Dict const& change)
    {
        std::filesystem::path const source(PW_SERVER_FIXTURES_DIR);
        std::filesystem::copy(source, folder.path(), std::filesystem::copy_options::recursive);
        std::ifstream in(source / "purchase.json");
        auto fixture = dict::parse(std::string(std::istreambuf_iterator<char>(in), {})).value_or(Dict());
        fixture["mandates"][otherFolio][0].update(change);
        std::ofstream(folder / "purchase.json") << fixture.dump(2);
    }

    test::TemporaryFolder folder;
};

class UnusableMandateRoutesTest : public ::testing::WithParamInterface<UnusableMandate>, protected ChangedFixtures, public OneTimeMandateRoutesTest {
protected:
    UnusableMandateRoutesTest()
        : ChangedFixtures(GetParam().change)
        , OneTimeMandateRoutesTest({ .https = false, .fixturesDir = folder.path().string() })
    {
    }
};

TEST_P(UnusableMandateRoutesTest, aMandateThatCannotPayIsOfferedForNothing)
{
    auto const& mandate = GetParam();
    EXPECT_EQ(offeredMandates(otherFolio), std::vector<std::string> {});
    EXPECT_EQ(offeredMandates(demoFolio), (std::vector<std::string> { "P7", "P8" }));
    auto [offered, notOffered] = topUpOffers(otherFolio);
    EXPECT_EQ(offered, std::vector<std::string> {});
    EXPECT_FALSE(notOffered.empty());
    EXPECT_FALSE(topUpOffers(demoFolio).first.empty()) << "the other folio's mandates still take top-ups";

    auto const cannotPay = says(mandate.refusalKey);
    Dict const ownEMandate { { "paymentOption", "EC" }, { "bankName", "Harbour Bank" }, { "accNumber", "50100012345678" } };
    expectEach({
        { "a top-up by it", "/transaction/existing/sip/topup/approve", topUpBy(otherFolio, "SIP0002", "P9", 500),
            server.message("sip.json", "noTopUpMandate") },
        { "a new SIP by it", "/transaction/sip/approve", sipBy(otherFolio, otm("P9"), 1000, "16-Dec-2030"), cannotPay },
        { "a purchase by it", "/transaction/purchase/approve", purchaseBy(otherFolio, "P9", 5000), cannotPay },
        { "the folio's SIP by e-mandate", "/transaction/sip/approve", sipBy(otherFolio, ownEMandate, 1000, "16-Dec-2030"), "" },
        { "a top-up in the other folio", "/transaction/existing/sip/topup/approve", topUpBy(demoFolio, "SIP0001", "P7", 500), "" },
    });
}

// A maximum that cannot be read, or one below zero ("-0" too, which no figure names), covers no
// amount, and the refusal names no figure for it; a top-up, which is not held to the maximum, is
// still paid by it.
class UnreadableMaximumRoutesTest : public ::testing::WithParamInterface<Dict>, protected ChangedFixtures, public OneTimeMandateRoutesTest {
protected:
    UnreadableMaximumRoutesTest()
        : ChangedFixtures(Dict { { "maxAmount", GetParam() } })
        , OneTimeMandateRoutesTest({ .https = false, .fixturesDir = folder.path().string() })
    {
    }
};

TEST_P(UnreadableMaximumRoutesTest, coversNoAmountAndNamesNone)
{
    EXPECT_EQ(offeredMandates(otherFolio), std::vector<std::string> { "P9" });
    auto const unknownMaximum = says("unknownMandateMaximum");
    EXPECT_EQ(unknownMaximum.find("0.00"), std::string::npos);
    expectEach({
        { "a purchase by it", "/transaction/purchase/approve", purchaseBy(otherFolio, "P9", 5000), unknownMaximum },
        { "a SIP by it", "/transaction/sip/approve", sipBy(otherFolio, otm("P9"), 1000, "16-Dec-2030"), unknownMaximum },
        { "a top-up by it", "/transaction/existing/sip/topup/approve", topUpBy(otherFolio, "SIP0002", "P9", 500), "" },
    });
}

INSTANTIATE_TEST_SUITE_P(Maxima, UnreadableMaximumRoutesTest, ::testing::Values(Dict("about a lakh"), Dict("-0"), Dict(-0.0), Dict("-500")));

INSTANTIATE_TEST_SUITE_P(ByStatusOrDate, UnusableMandateRoutesTest,
    ::testing::Values(UnusableMandate { "expired by status", { { "omStatus", "EXPIRED" } }, "mandateNotActive" },
        UnusableMandate { "no longer active", { { "omStatus", "INACTIVE" } }, "mandateNotActive" },
        UnusableMandate { "past its expiry date", { { "omExpiryDate", "31-Dec-2020" } }, "mandateExpired" },
        UnusableMandate { "an expiry that cannot be read", { { "omExpiryDate", "" } }, "mandateExpired" }),
    [](auto const& info) {
        std::string name;
        for (char c : std::string(info.param.why))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}
