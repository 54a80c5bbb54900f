// The stand-in tells one story: each flow's scheme list offers what its limits and approval take
// and what each holding's Transact offers; the contributors' NAVs end at the store's; a plan draws
// from what its folio holds and counts its instalments from its dates; the new investor has one
// name; a replaced picture is freed, and so is the memory that read it.
#include "tests/unit/server/OneStoreRoutesTest.h"

#include "platform/store/Bundle.h"
#include "server/HoldingStore.h"
#include "server/Pictures.h"
#include "server/SchemeCatalogue.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

namespace {

std::set<std::string> codesOf(std::vector<Dict> const& list)
{
    std::set<std::string> codes;
    for (auto const& each : list)
        codes.insert(dict::string(each, "schemeCode").value_or(""));
    return codes;
}

}

// A source list answers its kind from the catalogue: a scheme is on it exactly when its holding's
// Transact offers the flow and the flow's limits take it, and one off it is refused by the approval.
TEST_F(OneStoreRoutesTest, eachSourceListOffersWhatItsFlowTakesAndTheHoldingsOffer)
{
    struct Kind {
        char const* transactionType;
        char const* path; // after "/folio/schemes"
        char const* action; // of a holding on the holdings list; none where no server name gives it
        char const* limits; // the route that checks the source; none where none does
        bool takesUnits = false; // a holding with none free is no source of it
    };
    Kind const kinds[] = {
        { "switch", "", "Switch", "/schemeValidation/switch", true },
        { "redemption", "", "Redeem", "/schemeValidation/redemption", true },
        { "stp", "", "STP", "/schemeValidation/stp", true },
        { "swp", "", "SWP", "/schemeValidation/swp", true },
        { "sip", "", "SIP", "/schemeValidation/sip" },
        { "purchase", "", "Purchase", "/schemeValidation/purchase" },
        { "dtp", "/dtp", "DTP", nullptr },
        { "instantRedemption", "", "REDEMPTION", nullptr, true },
        { "flex-index-enabled", "/flex-index-enabled", nullptr, "/validation/flexIndex", true },
        { "flexStp", "/flex/stp", nullptr, nullptr, true },
    };
    for (std::string folio : { "1029384756", "5647382910" }) {
        auto holdings = dict::array(
            data(post("/folio/portfolio", { { "folioNumber", folio }, { "pageIndex", 0 }, { "pageLimit", 100 }, { "schemeType", "ALL" } })),
            "portfolioDTOs");
        ASSERT_GE(holdings.size(), 15u);
        std::set<std::string> noneFree;
        for (auto const& holding : holdings) {
            auto code = dict::string(holding, "schemeCode").value_or("");
            auto figures = data(post("/transaction/folio/scheme-value", { { "folioNo", folio }, { "schemeCode", code } }));
            if (!(dict::number(figures, "freeValueUnits").value_or(0) > 0))
                noneFree.insert(code);
        }
        for (auto const& kind : kinds) {
            SCOPED_TRACE(folio + " " + kind.transactionType);
            auto listed = codesOf(dict::array(
                data(post(std::string("/folio/schemes") + kind.path, { { "folioNumber", folio }, { "transactionType", kind.transactionType } })),
                "schemes"));
            EXPECT_FALSE(listed.empty());
            for (auto const& holding : holdings) {
                auto code = dict::string(holding, "schemeCode").value_or("");
                bool onList = listed.contains(code);
                // The limits are the scheme's, whatever the holding has free: with nothing to take,
                // the list alone says so.
                bool nothingToTake = kind.takesUnits && noneFree.contains(code);
                if (nothingToTake) {
                    EXPECT_FALSE(onList) << code << " has no free units";
                }
                if (kind.action) {
                    auto actions = dict::array(holding, "action");
                    EXPECT_EQ(std::ranges::find(actions, Dict(kind.action)) != actions.end(), onList) << code << " on Transact";
                }
                if (kind.limits && !nothingToTake) {
                    auto limits = post(kind.limits, { { "schemeCode", code }, { "folioNo", folio } });
                    EXPECT_EQ(limits["status"], onList) << code << ": " << limits.dump();
                }
            }
        }
        auto instant = codesOf(dict::array(data(get("/scheme/" + folio + "/instantRedemption")), "schemeList"));
        EXPECT_EQ(codesOf(dict::array(data(post("/folio/schemes", { { "folioNumber", folio }, { "transactionType", "instantRedemption" } })),
                      "schemes")),
            instant);
    }

    // The holdings the audit found offered for switch and then refused it.
    std::map<std::string, std::set<std::string>> const notSwitchable {
        { "1029384756", { "TX01G", "TX05G", "TX05D", "TX02G", "TX04D", "FM41G", "FM44D" } },
        { "5647382910", { "TX02G", "FM41G", "FM44D" } },
    };
    for (auto const& [folio, codes] : notSwitchable) {
        auto listed = codesOf(dict::array(data(post("/folio/schemes", { { "folioNumber", folio }, { "transactionType", "switch" } })), "schemes"));
        for (auto const& code : codes) {
            SCOPED_TRACE(folio + " " + code);
            EXPECT_FALSE(listed.contains(code));
            auto refused = post("/transaction/switch/approve", { { "folioNumber", folio }, { "switchOutSchemeCode", code },
                                                                   { "switchInSchemeCode", "EQ01G" }, { "amount", 1000 } });
            EXPECT_EQ(dict::string(refused, "message"), server.message("switch.json", "notSwitchable"));
        }
    }
    EXPECT_EQ(dict::array(data(post("/folio/schemes", { { "folioNumber", "1029384756" }, { "transactionType", "payday" } })), "schemes").size(),
        0u)
        << "a kind the catalogue does not know opens nothing";
}

// Every figure a fixture gives agrees with the others: the contributors' NAVs end at the day's NAV
// the holdings show, and the active plans of a folio draw from schemes it holds, named as the
// catalogue names them.
TEST_F(OneStoreRoutesTest, theFixturesAgreeWithTheStore)
{
    std::map<std::string, double> navByName;
    for (auto const& holding :
        dict::array(data(post("/folio/portfolio", { { "pageIndex", 0 }, { "pageLimit", 100 }, { "schemeType", "ALL" } })), "portfolioDTOs"))
        navByName[dict::string(holding, "scheme").value_or("")] = std::stod(dict::string(holding, "nav").value_or("0"));
    for (char const* period : { "LAST_30_DAYS", "LAST_90_DAYS", "LAST_SIX_MONTHS", "LAST_ONE_YEAR", "LAST_THREE_YEAR", "LAST_FIVE_YEAR" }) {
        auto list = dict::array(data(post("/dashboard/contributorChange", { { "frequencyFilter", period }, { "numberOfContributors", 5 } })),
            "contributorList");
        ASSERT_EQ(list.size(), 5u) << period;
        for (auto const& contributor : list) {
            auto name = dict::string(contributor, "schemeName").value_or("");
            SCOPED_TRACE(std::string(period) + " " + name);
            auto navs = dict::array(contributor, "navDataList");
            auto dates = dict::array(contributor, "navDateList");
            ASSERT_FALSE(navs.empty());
            ASSERT_TRUE(navByName.contains(name)) << "a scheme the investor holds";
            EXPECT_NEAR(navs.back().get<double>(), navByName[name], 0.00005);
            EXPECT_EQ(dates.back(), server.holdings().navDate());
            double first = navs.front().get<double>();
            EXPECT_NEAR(dict::number(contributor, "changeInNav").value_or(0), navs.back().get<double>() - first, 0.00015);
            EXPECT_NEAR(dict::number(contributor, "percentChangeInNav").value_or(0), (navs.back().get<double>() - first) * 100 / first, 0.006);
        }
    }

    std::map<std::string, std::string> catalogueNames;
    for (auto const& scheme : dict::array(data(get("/scheme")), "schemeList"))
        catalogueNames[dict::string(scheme, "schemeCode").value_or("")] = dict::string(scheme, "schemeName").value_or("");
    std::map<std::string, int> drawing;
    auto plans = dict::array(data(post("/portfolio/systematic-corner", { { "pageIndex", 0 }, { "type", "ALL" }, { "status", "ACTIVE" },
                                                                            { "pageLimit", 100 } })),
        "schemeOverviewDTOs");
    for (auto const& plan : plans) {
        auto folio = dict::string(plan, "folioNumber").value_or("");
        auto code = dict::string(plan, "schemeCode").value_or("");
        SCOPED_TRACE(dict::string(plan, "id").value_or(""));
        EXPECT_EQ(dict::string(plan, "sourceScheme"), catalogueNames[code]);
        if (dict::string(plan, "type") == "SIP" || (folio != "1029384756" && folio != "5647382910"))
            continue; // a SIP buys into its scheme; the inactive folio holds nothing
        EXPECT_FALSE(server.holdings().holding(folio, code).empty()) << code << " is held in " << folio;
        ++drawing[folio];
    }
    EXPECT_EQ(drawing["5647382910"], 5) << "its SWP, STP, DTP, flex STP and flex index";

    // Every switch-enabled scheme has the switch's limits in each folio, held or not (a target is
    // often new to the folio), with the one NAV of the store, which a holding's figures show too.
    int unheld = 0;
    for (auto const& scheme : dict::array(server.fixture("investor.json"), "schemes")) {
        auto code = dict::string(scheme, "schemeCode").value_or("");
        ASSERT_TRUE(server.holdings().nav(code)) << code << " has a NAV";
        if (!server::openFor(scheme, "switch"))
            continue;
        for (std::string folio : { "1029384756", "5647382910" }) {
            SCOPED_TRACE(folio + " " + code);
            auto limits = post("/schemeValidation/switch", { { "schemeCode", code }, { "folioNo", folio } });
            ASSERT_EQ(limits["status"], true) << limits.dump();
            EXPECT_EQ(dict::number(data(limits), "navValue"), server.holdings().nav(code));
            auto held = server.holdings().holding(folio, code);
            if (held.empty())
                ++unheld;
            else
                EXPECT_EQ(dict::number(data(limits), "navValue"), dict::number(held, "currentNavValue"));
        }
    }
    EXPECT_GT(unheld, 40) << "targets a folio does not hold";
    struct Refused {
        char const* why;
        char const* path;
        Dict body;
        char const* message;
    };
    Refused const refusals[] = {
        { "an unknown scheme", "/schemeValidation/switch", { { "schemeCode", "EQ99G" }, { "folioNo", "1029384756" } }, "unknownScheme" },
        { "a scheme not open for switch", "/schemeValidation/switch", { { "schemeCode", "TX03G" }, { "folioNo", "1029384756" } },
            "notSwitchable" },
        { "another investor's folio", "/schemeValidation/switch", { { "schemeCode", "EQ07G" }, { "folioNo", "9999999999" } }, "unknownFolio" },
        { "a source the folio does not hold", "/transaction/switch/approve",
            { { "folioNumber", "1029384756" }, { "switchOutSchemeCode", "EQ07G" }, { "switchInSchemeCode", "EQ01G" }, { "amount", 1000 } },
            "notHeld" },
    };
    for (auto const& refused : refusals) {
        SCOPED_TRACE(refused.why);
        auto answer = post(refused.path, refused.body);
        EXPECT_EQ(answer["status"], false) << answer.dump();
        EXPECT_EQ(dict::string(answer, "message"), server.message("switch.json", refused.message));
    }

    // Nothing reads a saved redemption of the fixture's: the saved items are the store's.
    EXPECT_FALSE(server.fixture("redemption.json").contains("savedRedemption"));
}

// A plan's number of instalments is what its dates and frequency make, both dates included; one
// that runs until it is cancelled counts those due so far.
TEST_F(OneStoreRoutesTest, aPlansInstalmentsFollowItsDatesAndFrequency)
{
    struct Plan {
        char const* id;
        char const* type;
        char const* from;
        char const* to;
        char const* frequency;
        std::string instalments;
    };
    std::chrono::year_month_day const now { server.today() };
    auto const monthsSinceJanuary2021 = (static_cast<int>(now.year()) - 2021) * 12 + static_cast<int>(static_cast<unsigned>(now.month()));
    Plan const plans[] = {
        { "SIP0001", "SIP", "01-Jan-2021", "31-Dec-9999", "Monthly", std::to_string(monthsSinceJanuary2021) },
        { "SIP0003", "SIP", "03-Mar-2023", "03-Mar-2033", "Quarterly", "41" },
        { "STP0002", "STP", "11-Apr-2023", "11-Apr-2028", "Monthly", "61" },
        { "SIP0010", "SIP", "10-Oct-2022", "10-Oct-2035", "Monthly", "157" },
        { "FLEXINDEX0001", "FLEXINDEX", "10-Jan-2023", "10-Jan-2028", "Weekly", "261" },
    };
    for (auto const& plan : plans) {
        SCOPED_TRACE(plan.id);
        auto summary = dict::object(data(post("/transaction/cancel/summary", { { "transactionId", plan.id }, { "transactionType", plan.type } })),
            "summary");
        EXPECT_EQ(dict::string(summary, "fromDate"), plan.from);
        EXPECT_EQ(dict::string(summary, "toDate"), plan.to);
        EXPECT_EQ(dict::string(summary, "frequency"), plan.frequency);
        EXPECT_EQ(dict::string(summary, "noOfInstallment"), plan.instalments);
    }
}

// The contributors are the schemes that moved most over the period, up or down, however the
// fixture lists them; the Top 3 are the first of the Top 5.
TEST_F(OneStoreRoutesTest, theContributorsAreTheSchemesThatMovedMost)
{
    auto contributors = [this](char const* period, int count) {
        return dict::array(data(post("/dashboard/contributorChange", { { "frequencyFilter", period }, { "numberOfContributors", count } })),
            "contributorList");
    };
    auto moved = [](Dict const& contributor) { return std::abs(dict::number(contributor, "percentChangeInNav").value_or(0)); };
    for (char const* period : { "LAST_30_DAYS", "LAST_90_DAYS", "LAST_SIX_MONTHS", "LAST_ONE_YEAR", "LAST_THREE_YEAR", "LAST_FIVE_YEAR" }) {
        SCOPED_TRACE(period);
        auto five = contributors(period, 5);
        auto three = contributors(period, 3);
        ASSERT_EQ(five.size(), 5u);
        ASSERT_EQ(three.size(), 3u);
        EXPECT_TRUE(std::ranges::is_sorted(five, std::greater {}, moved)) << "the largest moves first";
        EXPECT_TRUE(std::equal(three.begin(), three.end(), five.begin()));
    }
    std::vector<std::string> month;
    for (auto const& contributor : contributors("LAST_30_DAYS", 3))
        month.push_back(dict::string(contributor, "schemeName").value_or(""));
    EXPECT_EQ(month, (std::vector<std::string> { "ZORV Mid Cap Fund - Growth", "ZORV Short Term Debt Fund - Growth",
                         "ZORV Tax Saver Fund - Growth" }))
        << "+1.59 %, +1.20 % and -1.12 %, before Large Cap's -0.64 %";
}

// What the stand-in shows an investor is that investor's: the contributors are held schemes (none
// for one who holds nothing), the credited account is one of the investor's own, named by its
// last four digits (none named for an investor without a bank), and a notification names a scheme
// only with a folio that holds it.
TEST_F(OneStoreRoutesTest, whatAnInvestorIsShownIsTheirOwn)
{
    std::string const newInvestor = "new.investor";
    Dict draft { { "holdmode", "SINGLE" }, { "bankDetails", Dict { { "bankName", "Arbor Bank" }, { "accountNumber", "123456789012" } } } };
    auto id = dict::string(data(post("/folio/saveFolio", draft, bearer(newInvestor))), "id").value_or("");
    ASSERT_EQ(post("/folio/createNewFolio", { { "id", id } }, bearer(newInvestor))["status"], true);

    struct Case {
        std::string userId;
        size_t contributors;
        char const* credited; // how the redemption's notification ends; none when it is of a folio not theirs
    };
    Case const cases[] = {
        { demoInvestor, 5, "credited to your Harbour Bank account ending 5678." },
        { newInvestor, 0, nullptr },
        { "existing.investor", 0, nullptr },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.userId);
        std::set<std::string> held;
        for (auto const& holding : dict::array(data(post("/folio/portfolio", { { "pageIndex", 0 }, { "pageLimit", 100 }, { "schemeType", "ALL" } },
                                                   bearer(c.userId))),
                 "portfolioDTOs"))
            held.insert(dict::string(holding, "scheme").value_or(""));
        for (int count : { 3, 5 }) {
            auto contributors = dict::array(
                data(post("/dashboard/contributorChange", { { "frequencyFilter", "LAST_30_DAYS" }, { "numberOfContributors", count } }, bearer(c.userId))),
                "contributorList");
            EXPECT_EQ(contributors.size(), std::min<size_t>(c.contributors, static_cast<size_t>(count)));
            for (auto const& contributor : contributors)
                EXPECT_TRUE(held.contains(dict::string(contributor, "schemeName").value_or(""))) << contributor.dump();
        }

        auto notifications = dict::array(data(get("/notification/latest", bearer(c.userId))), "notificationList");
        // Only the demo investor holds the folios the others name; the KYC reminder is everyone's.
        ASSERT_EQ(notifications.size(), c.credited ? 4u : 1u);
        if (c.credited) {
            auto credit = dict::string(notifications[1], "description").value_or("");
            EXPECT_TRUE(credit.starts_with("Rs. 12,500 from ZORV Liquid Fund - Growth ") && credit.ends_with(c.credited)) << credit;
        }
        for (auto const& notification : notifications) {
            EXPECT_FALSE(notification.contains("descriptionWithoutAccount"));
            EXPECT_FALSE(notification.contains("folioNumber"));
            auto text = dict::string(notification, "description").value_or("");
            EXPECT_EQ(text.find('{'), std::string::npos) << text;
            if (!c.credited) {
                EXPECT_EQ(text.find("folio"), std::string::npos) << text;
            }
            // A scheme it names is a holding of the folio it names.
            auto named = text.find("folio ");
            auto folio = named == std::string::npos ? std::string() : text.substr(named + 6, 10);
            std::set<std::string> folioHolds;
            for (auto const& holding : dict::array(data(post("/folio/portfolio",
                                                            { { "folioNumber", folio }, { "pageIndex", 0 }, { "pageLimit", 100 }, { "schemeType", "ALL" } },
                                                            bearer(c.userId))),
                     "portfolioDTOs"))
                folioHolds.insert(dict::string(holding, "scheme").value_or(""));
            for (auto const& scheme : dict::array(server.fixture("investor.json"), "schemes")) {
                auto name = dict::string(scheme, "schemeName").value_or("?");
                if (text.find(name + " ") != std::string::npos) {
                    EXPECT_TRUE(!folio.empty() && folioHolds.contains(name)) << name << " in " << text;
                }
            }
        }
    }
}

// The live chat the app opens (its bundle's "LiveChatURL") is a page of this server, as the other
// pages it opens are.
TEST_F(OneStoreRoutesTest, theLiveChatPageIsServed)
{
    auto address = store::Bundle::main().string("LiveChatURL").value_or("");
    auto scheme = address.find("://");
    ASSERT_NE(scheme, std::string::npos) << address;
    auto page = client->Get(address.substr(std::min(address.size(), address.find('/', scheme + 3))));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_TRUE(page->get_header_value("Content-Type").starts_with("text/html"));
    EXPECT_NE(page->body.find("<h2 style=\"color: #163b83;\">Live Chat</h2>"), std::string::npos) << page->body;
}

// A holding with no free units left is nothing to take: no flow that takes units lists it as
// its source and its Transact offers none of them, while the holdings list keeps it, at ₹0 once
// all of it is redeemed, and it can still be bought into.
TEST_F(OneStoreRoutesTest, aHoldingWithNothingFreeIsOfferedAsNothingToTake)
{
    std::string const folio = "1029384756";
    auto sources = [&](char const* transactionType) {
        return codesOf(dict::array(data(post("/folio/schemes", { { "folioNumber", folio }, { "transactionType", transactionType } })), "schemes"));
    };
    auto instantSources = [&] { return codesOf(dict::array(data(get("/scheme/" + folio + "/instantRedemption")), "schemeList")); };
    auto rows = [&] {
        std::map<std::string, Dict> byCode;
        for (auto const& row : dict::array(data(post("/folio/portfolio", { { "folioNumber", folio }, { "pageIndex", 0 }, { "pageLimit", 100 },
                                                                             { "schemeType", "ALL" } })),
                 "portfolioDTOs"))
            byCode[dict::string(row, "schemeCode").value_or("")] = row;
        return byCode;
    };
    char const* const takingKinds[] = { "redemption", "switch", "stp", "swp", "instantRedemption", "flexStp" };
    // DB01G and LQ01G have free units now; TX01G's are all locked.
    EXPECT_TRUE(sources("redemption").contains("DB01G"));
    EXPECT_TRUE(instantSources().contains("LQ01G"));
    auto before = rows();

    auto redeemed = post("/transaction/redemption/approve", { { "formType", "REDEMPTION" }, { "folioNumber", folio }, { "schemeCode", "DB01G" },
                                                                 { "units", 338.61 }, { "payoutId", "P1" } });
    ASSERT_EQ(redeemed["status"], true) << redeemed.dump();
    auto instant = post("/transaction/instant/redemption/approve", { { "formType", "REDEMPTION" }, { "isInstantRedemption", true },
                                                                       { "folioNumber", folio }, { "schemeCode", "LQ01G" }, { "amount", 25010 },
                                                                       { "payoutId", "P1" } });
    ASSERT_EQ(instant["status"], true) << instant.dump();

    for (char const* kind : takingKinds) {
        SCOPED_TRACE(kind);
        auto listed = sources(kind);
        for (char const* code : { "DB01G", "LQ01G", "TX01G" })
            EXPECT_FALSE(listed.contains(code)) << code;
    }
    EXPECT_FALSE(instantSources().contains("LQ01G"));
    for (char const* kind : { "purchase", "sip" }) {
        for (char const* code : { "DB01G", "LQ01G", "TX01G" })
            EXPECT_TRUE(sources(kind).contains(code)) << kind << " " << code;
    }
    auto after = rows();
    EXPECT_EQ(after.size(), before.size()) << "every holding stays listed";
    for (char const* code : { "DB01G", "LQ01G", "TX01G" }) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(after.contains(code));
        EXPECT_EQ(dict::array(after[code], "action"), Dict::array({ "Purchase", "SIP" })) << "nothing to take on its Transact";
    }
    for (char const* code : { "DB01G", "LQ01G" }) {
        EXPECT_EQ(dict::number(after[code], "currentValue"), 0) << code;
        EXPECT_EQ(dict::number(after[code], "totalUnit"), 0) << code;
    }
    EXPECT_EQ(dict::number(after["TX01G"], "currentValue"), dict::number(before["TX01G"], "currentValue")) << "locked units keep their value";
}

// The new investor's name is one text wherever a page shows it: the profile's parts as the folio
// pages join them, Basic Info, and a folio made in the app.
TEST_F(OneStoreRoutesTest, theNewInvestorIsNamedAlikeEverywhere)
{
    auto as = bearer("new.investor");
    auto profile = data(post("/profile", Dict::object(), as));
    auto joined = dict::string(profile, "firstName").value_or("") + " " + dict::string(profile, "lastName").value_or("");
    EXPECT_EQ(joined, "Rohan Mehta");
    EXPECT_EQ(dict::string(dict::object(data(get("/basicProfile", as)), "basicInfo"), "name"), joined);

    auto id = dict::string(data(post("/folio/saveFolio", { { "holdmode", "SINGLE" } }, as)), "id").value_or("");
    ASSERT_FALSE(id.empty());
    ASSERT_EQ(post("/folio/createNewFolio", { { "id", id } }, as)["status"], true);
    auto folios = dict::array(data(get("/folio/active-list", as)), "folioList");
    ASSERT_EQ(folios.size(), 1u);
    EXPECT_EQ(dict::string(folios[0], "investorName"), joined);
}

// Replacing the profile picture or a draft's cheque leaf frees the one it replaces: the store
// holds one picture however often it is replaced, and the old address serves nothing.
TEST_F(OneStoreRoutesTest, aReplacedPictureIsFreed)
{
    auto draft = dict::string(data(get("/folio/newInvestorFolio", bearer("resume.investor"))), "id").value_or("");
    ASSERT_FALSE(draft.empty());
    struct Upload {
        char const* userId;
        std::string path;
        char const* urlKey;
    };
    Upload const uploads[] = {
        { "demo.investor", server.paths().data("/profile/upload/logo"), "logoUrl" },
        { "resume.investor", server.paths().data("/folio/" + draft + "/bankDetails/chequeLeaf/upload"), "fileUrl" },
    };
    std::string const picture = std::string("\xFF\xD8\xFF\xE0", 4) + std::string(1024 * 1024, 'j');
    for (auto const& upload : uploads) {
        SCOPED_TRACE(upload.path);
        std::string first;
        std::string last;
        std::size_t held = 0;
        for (int time = 0; time < 12; ++time) {
            auto reply = client->Post(upload.path, bearer(upload.userId), httplib::MultipartFormDataItems { { "file", picture, "picture", "image/jpeg" } });
            ASSERT_TRUE(reply);
            ASSERT_EQ(reply->status, 200) << reply->body;
            auto url = dict::string(data(dict::parse(reply->body).value_or(Dict())), upload.urlKey).value_or("");
            last = url.substr(std::min(url.size(), url.find('/', url.find("://") + 3)));
            if (first.empty()) {
                first = last;
                held = server.pictures().bytesHeld();
            }
        }
        EXPECT_EQ(server.pictures().bytesHeld(), held) << "no more held than after the first";
        EXPECT_EQ(client->Get(first, bearer(upload.userId))->status, 404);
        auto served = client->Get(last, bearer(upload.userId));
        EXPECT_EQ(served->status, 200);
        EXPECT_EQ(served->body.size(), picture.size());
    }
    auto profile = data(get("/basicProfile"));
    EXPECT_TRUE(dict::string(profile, "profileImageUrl").value_or("").ends_with(".jpeg")) << "the profile names the last picture";
}

namespace {

// The memory the process holds, from the kernel's account; -1 where it cannot be read.
long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:"))
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

}

// Twenty replacements of a 5 MB picture leave the process as large as two did: what a worker read
// goes back to the system, not only out of the store (each held some 17 MB more before).
TEST_F(OneStoreRoutesTest, replacingAFiveMegabytePictureTwentyTimesHoldsNoMoreMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps what is freed in quarantine";
#endif
    std::string picture = std::string("\xFF\xD8\xFF\xE0", 4);
    picture.resize(server::maxPictureBytes - 1024, 'q');
    auto path = server.paths().data("/profile/upload/logo");
    long afterTwo = -1;
    for (int time = 0; time < 20; ++time) {
        auto reply = client->Post(path, headers, httplib::MultipartFormDataItems { { "file", picture, "picture", "image/jpeg" } });
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->status, 200) << reply->body;
        if (time == 1)
            afterTwo = residentKilobytes();
    }
    if (afterTwo < 0)
        GTEST_SKIP() << "no account of the process's memory";
    EXPECT_LT(residentKilobytes() - afterTwo, 25 * 1024) << "kilobytes grown over 18 replacements";
}
