// The folio routes answer from the one store for any investor: a folio a new investor created in
// the app is listed (active list, My Folios), holds nothing yet and is taken by every lookup that
// checks a folio; an investor without a folio gets empty lists or a message in words.
#include "tests/unit/server/RouteTest.h"

#include <algorithm>

namespace {

// Each helper takes the user id first, so one test can speak as several investors to the same
// server and compare what each of them is shown.
class InvestorFoliosRoutesTest : public RouteTest {
protected:
    // Declaring post and get here hides the base's functions of the same names, so the calls
    // inside have to be qualified with RouteTest::. The user id travels only as the bearer header,
    // not in the body.
    Dict post(std::string const& userId, std::string const& path, Dict const& body) { return RouteTest::post(path, body, bearer(userId)); }
    Dict get(std::string const& userId, std::string const& path) { return RouteTest::get(path, bearer(userId)); }

    // Saves a draft of the new investor and submits it; the new folio's number.
    std::string createFolio()
    {
        // Creating a folio takes the id of a saved draft, so the save has to come first. A save
        // that returns no id leaves it empty.
        auto id = dict::string(dict::object(post(newInvestor, "/folio/saveFolio", { { "holdmode", "SINGLE" } }), "data"), "id").value_or("");
        auto created = post(newInvestor, "/folio/createNewFolio", { { "id", id } });
        // A failed creation comes back as an empty string and raises no failure here, so the
        // caller has to assert that the number is not empty.
        return dict::string(dict::object(created, "data"), "folioNumber").value_or("");
    }

    // The numbers keep the order in which the route lists them, so comparing the result with a
    // vector checks the order as well.
    std::vector<std::string> activeFolios(std::string const& userId)
    {
        std::vector<std::string> numbers;
        // An entry without a number becomes "?" instead of being skipped, so a malformed entry
        // shows up in the comparison.
        for (auto const& folio : dict::array(dict::object(get(userId, "/folio/active-list"), "data"), "folioList"))
            numbers.push_back(dict::string(folio, "folioNumber").value_or("?"));
        return numbers;
    }

    // A message a person can read: words, not a key.
    static bool isWorded(Dict const& reply)
    {
        // A reply without a message counts as an empty one, which has no spaces and so is not
        // worded.
        auto message = dict::string(reply, "message").value_or("");
        // Two spaces mean about three words: "No Folios found" passes, a key such as
        // "kycIncomeMissing" has none and fails. The server's missing-message text is ruled out by
        // comparison, whatever its length.
        return std::ranges::count(message, ' ') >= 2 && message != server::missingMessageText;
    }

    static constexpr char const* newInvestor = "new.investor";
};

TEST_F(InvestorFoliosRoutesTest, aCreatedFolioIsListedHoldsNothingAndEveryLookupTakesIt)
{
    // The later checks expect exactly one folio, so they mean something only if the investor
    // starts with none.
    ASSERT_EQ(activeFolios(newInvestor), std::vector<std::string> {});
    auto folio = createFolio();
    // The number goes into every body and path below; an empty one would turn the reinvest path
    // into "//scheme/reinvest" and blur the cause of the failures.
    ASSERT_FALSE(folio.empty());

    auto listed = dict::array(dict::object(get(newInvestor, "/folio/active-list"), "data"), "folioList");
    // This has to stop the test, because the next check reads the first entry.
    ASSERT_EQ(listed.size(), 1u);
    // The whole entry is compared, so an extra or missing field fails too. Id and number are the
    // same value.
    EXPECT_EQ(listed[0], (Dict { { "folioId", folio }, { "folioNumber", folio }, { "activeFlag", true }, { "minorFlag", false },
                             { "investorName", "Rohan Mehta" } }))
        << "active, so purchase and SIP offer it";
    auto myFolios = get(newInvestor, "/folio/list?=");
    EXPECT_EQ(dict::object(myFolios, "data"), (Dict { { "folioMap", Dict::array({ folio }) } }));
    // The folioMap key has two shapes: an array of numbers from the list route, and here an object
    // that maps the number to itself.
    EXPECT_EQ(dict::object(get(newInvestor, "/folio/getInvestorFolioMap"), "data"), (Dict { { "folioMap", { { folio, folio } } } }));
    EXPECT_EQ(activeFolios(demoInvestor), (std::vector<std::string> { "1029384756", "5647382910", "7788990011" })) << "the demo's own";

    // Empty but valid: a new folio has no holdings, schemes, banks or payouts yet.
    struct Lookup {
        char const* path;
        Dict body;
        // The complete data member expected in the reply, not a subset of it.
        Dict data;
    };
    // The routes do not agree on the key for the folio: some bodies say folioNumber, others
    // folioNo.
    std::vector<Lookup> const lookups {
        { "/folio/portfolio", { { "folioNumber", folio }, { "pageIndex", 0 }, { "pageLimit", 20 }, { "schemeType", "ALL" } },
            { { "count", 0 }, { "portfolioConstantDataDTO", { { "totalCurrentValue", 0.0 }, { "totalPurchaseValue", 0.0 } } },
                { "portfolioDTOs", Dict::array() } } },
        { "/folio/schemes", { { "folioNumber", folio }, { "transactionType", "purchase" } }, { { "schemes", Dict::array() } } },
        { "/folio/scheme/bankList", { { "folioNumber", folio } }, { { "bankList", Dict::array() } } },
        { "/folio/status/previous/transaction", { { "folioNo", folio } }, { { "investThroughDistributor", false } } },
        { "/folio/unclaimed/info", { { "folioNumber", folio }, { "schemeCode", "ALL" } },
            { { "unClaimedDividends", Dict::array() }, { "unClaimedRedemptions", Dict::array() } } },
        { "/statement/accountStatement", { { "folioNumber", folio }, { "commonReportCO", { { "docDestination", "email" } } } },
            { { "docDestination", "email" } } },
        { "/rollover/get/all", { { "folioNo", folio } }, { { "cancelled", Dict::array() }, { "registered", Dict::array() } } },
    };
    for (auto const& lookup : lookups) {
        SCOPED_TRACE(lookup.path);
        auto reply = post(newInvestor, lookup.path, lookup.body);
        // A non-fatal check, so one failing route does not hide the results of those after it.
        EXPECT_EQ(reply["status"], true) << reply.dump();
        EXPECT_EQ(dict::object(reply, "data"), lookup.data);
    }
    // This route takes the folio in its path and is a GET, so it does not fit the table above,
    // which is posted.
    auto reinvest = get(newInvestor, "/" + folio + "/scheme/reinvest");
    EXPECT_EQ(reinvest["status"], true) << reinvest.dump();
    EXPECT_EQ(dict::object(reinvest, "data"), (Dict { { "reinvestSchemeDTOs", Dict::array() } }));

    // What checks a folio takes it: the new investor's own, not another's.
    Dict const purchase { { "schemeCode", "EQ01G" }, { "folioNo", folio } };
    // The same body is sent twice and only the bearer differs, so the accepted and the refused
    // reply can differ only by who asks.
    EXPECT_EQ(post(newInvestor, "/schemeValidation/purchase", purchase)["status"], true);
    EXPECT_EQ(post(demoInvestor, "/schemeValidation/purchase", purchase)["status"], false);
    // The new investor got an answer to this very body in the table above.
    EXPECT_EQ(post(demoInvestor, "/folio/unclaimed/info", { { "folioNumber", folio }, { "schemeCode", "ALL" } })["status"], false);
    EXPECT_EQ(activeFolios("existing.investor"), (std::vector<std::string> { "4455667788", "9988776655", "1122334455" }))
        << "a folio mapped at registration is listed too";
}

// Before a folio is made, each route answers an empty list the app shows as such, or a message
// in words; none answers a bare key, and none hands out the demo investor's folios.
// A new investor's Basic Info is what registration carried, with their folio's tax status and
// address type once they have one, and their name as a person writes it.
TEST_F(InvestorFoliosRoutesTest, aNewInvestorsBasicInfoIsWhatRegistrationAndTheirFolioCarried)
{
    // Every call fetches the profile again, so the values taken before and after the folio are
    // separate snapshots.
    auto basicInfo = [&] { return dict::object(dict::object(get(newInvestor, "/basicProfile"), "data"), "basicInfo"); };
    auto before = basicInfo();
    EXPECT_EQ(dict::string(before, "name"), "Rohan Mehta");
    EXPECT_EQ(dict::string(before, "dob"), "22-Jul-1992");
    EXPECT_EQ(dict::string(before, "permanentAddress"), "B-402, Sunrise Residency, Kothrud, Pune 411038");
    // An absent tax status and an empty one both pass.
    EXPECT_EQ(dict::string(before, "taxStatus").value_or(""), "") << "nothing has said it yet";

    // createFolio() saves only a holding mode; this draft also needs the applicant's tax status
    // and address type, which the profile is to show later.
    auto id = dict::string(dict::object(post(newInvestor, "/folio/saveFolio",
                                             { { "holdmode", "SINGLE" },
                                                 { "soleApplicantDetail", { { "taxStatusCode", "01" }, { "fatcaAddressType", "RESIDENTIAL" } } } }),
                               "data"),
        "id")
                  .value_or("");
    ASSERT_FALSE(dict::string(dict::object(post(newInvestor, "/folio/createNewFolio", { { "id", id } }), "data"), "folioNumber").value_or("").empty());
    auto after = basicInfo();
    // The draft carried the code "01" and the profile answers with its label, as it does with
    // "RESIDENTIAL" and "Residential".
    EXPECT_EQ(dict::string(after, "taxStatus"), "Individual");
    EXPECT_EQ(dict::string(after, "addressType"), "Residential");
    // The folio adds to what registration gave and does not displace it.
    EXPECT_EQ(dict::string(after, "dob"), "22-Jul-1992");
}

TEST_F(InvestorFoliosRoutesTest, anInvestorWithoutAFolioGetsEmptyListsOrWords)
{
    EXPECT_EQ(dict::object(get(newInvestor, "/folio/active-list"), "data"), (Dict { { "folioList", Dict::array() } }));
    // Unlike the active list, which keeps its key with an empty array, this route answers success
    // with an empty data object and a message.
    auto myFolios = get(newInvestor, "/folio/list?=");
    EXPECT_EQ(myFolios["status"], true) << "no list: the app says \"No Folios found\"";
    EXPECT_EQ(dict::object(myFolios, "data"), Dict::object());
    EXPECT_TRUE(isWorded(myFolios)) << myFolios.dump();
    auto holdings = post(newInvestor, "/folio/portfolio", { { "pageIndex", 0 }, { "pageLimit", 20 }, { "schemeType", "ALL" } });
    EXPECT_EQ(dict::integer(dict::object(holdings, "data"), "count"), 0);
    EXPECT_EQ(dict::object(get(newInvestor, "/rollover/applicable"), "data"), (Dict { { "schemes", Dict::array() } }));

    struct Refused {
        char const* method;
        char const* path;
        Dict body;
    };
    // The demo investor's folio under both key names, so one body serves routes that read either.
    Dict const demoFolio { { "folioNumber", "1029384756" }, { "folioNo", "1029384756" }, { "schemeCode", "EQ01G" } };
    // Except for the first entry, which names no folio, each request names the demo investor's
    // folio while the new investor is the one asking.
    std::vector<Refused> const refused {
        { "GET", "/folio/reinvest/folio/list?=", {} },
        { "GET", "/1029384756/scheme/reinvest", {} },
        { "POST", "/transaction/reinvest", { { "folioNo", "1029384756" }, { "schemeCode", "EQ01D" }, { "reInvestOpt", "Y" } } },
        { "POST", "/folio/unclaimed/info", demoFolio },
        { "POST", "/statement/accountStatement", { { "folioNumber", "1029384756" }, { "commonReportCO", { { "docDestination", "email" } } } } },
        { "POST", "/transaction/folio/scheme-value", demoFolio },
        { "POST", "/schemeValidation/purchase", demoFolio },
        { "POST", "/rollover/create", { { "folioNumber", "1029384756" }, { "schemeCode", "FM41G" }, { "rolloverMode", "Amount" }, { "amount", 10 } } },
    };
    for (auto const& each : refused) {
        SCOPED_TRACE(each.path);
        // The method is made a std::string because comparing two char pointers would compare
        // addresses. A GET ignores the body.
        auto reply = std::string(each.method) == "GET" ? get(newInvestor, each.path) : post(newInvestor, each.path, each.body);
        EXPECT_EQ(reply["status"], false) << reply.dump();
        EXPECT_TRUE(isWorded(reply)) << reply.dump();
    }
    // These two answer success with an empty list instead of refusing, so they stay out of the
    // table above.
    for (auto const* path : { "/folio/schemes", "/folio/scheme/bankList" }) {
        SCOPED_TRACE(path);
        auto reply = post(newInvestor, path, demoFolio);
        EXPECT_EQ(reply["status"], true);
        EXPECT_EQ(dict::array(dict::object(reply, "data"), std::string(path) == "/folio/schemes" ? "schemes" : "bankList").size(), 0u)
            << "another investor's folio shows nothing";
    }
}

}
