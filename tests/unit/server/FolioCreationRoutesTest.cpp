// The stand-in server's folio creation: for the first-time new investors nothing saved is no
// failure, a submitted folio is the investor's own for a purchase and ends the first sign-in,
// and the second investor's folio waits saved after two pages; the drafts are one store that the
// saved items list, reopen and delete.
#include "tests/unit/server/RouteTest.h"

#include "server/UserStore.h"
#include "server/routes/TransactionRouteSupport.h"

#include <chrono>

namespace {

// Follows a new folio through its life on the server: a save returns an id, later saves under that
// id update the draft, and createNewFolio turns it into a folio number that the profile and flow
// routes then answer for. The tests act as several investors by sending different bearer headers,
// which is how ownership is checked. The id from a save must be kept for each later step. After a
// submission the draft is gone, and only the folio number leads to the data.
class FolioCreationRoutesTest : public RouteTest {
protected:
    // These overloads hide the base class's post and get, so a request as the default demo
    // investor has to be written with RouteTest:: in front.
    Dict post(std::string const& userId, std::string const& path, Dict const& body) { return RouteTest::post(path, body, bearer(userId)); }
    Dict get(std::string const& userId, std::string const& path) { return RouteTest::get(path, bearer(userId)); }

    // The saved items' drafted folios of the demo investor, as (id, name, tax status, holding, day).
    std::vector<std::vector<std::string>> drafts()
    {
        // Rows keep the order of the reply, so a test can check which draft leads the list.
        std::vector<std::vector<std::string>> rows;
        for (auto const& row : dict::array(dict::object(RouteTest::post("/folio/unsaved", { { "", "" } }), "data"), "folioDTOs")) {
            rows.push_back({});
            // A missing field reads "?", which keeps it apart from one that is present but empty,
            // as F8's tax status is expected to be.
            for (auto const* key : { "folioId", "investorName", "taxStatusDescription", "holdingStatus", "lastModified" })
                rows.back().push_back(dict::string(row, key).value_or("?"));
        }
        return rows;
    }

    // Counts back from the server's own day and uses its own date format, so the expected text
    // follows the date the server works with; 0 gives today.
    std::string daysAgo(int days) const { return ::server::dateText(server.today() - std::chrono::days(days)); }
};

TEST_F(FolioCreationRoutesTest, aNewInvestorsSubmittedFolioIsTheirsAndEndsTheFirstSignIn)
{
    ASSERT_FALSE(server.users().find("new.investor")->password.empty()) << "signs in with a password";
    auto nothing = get("new.investor", "/folio/newInvestorFolio");
    EXPECT_EQ(nothing["status"], true);
    EXPECT_FALSE(nothing.contains("data"));

    // Saved without an id, so the server makes a new draft and returns the id that the submission
    // needs.
    auto saved = post("new.investor", "/folio/saveFolio", { { "holdmode", "SINGLE" } });
    auto id = dict::string(saved["data"], "id").value_or("");
    ASSERT_FALSE(id.empty());
    auto created = post("new.investor", "/folio/createNewFolio", { { "id", id } });
    ASSERT_EQ(created["status"], true);
    auto folio = dict::string(created["data"], "folioNumber").value_or("");
    ASSERT_FALSE(folio.empty());
    // The user is looked up again after the submission, to read the flag as it stands now.
    EXPECT_EQ(server.users().find("new.investor")->profile["firstTimeLogin"], false);

    // Both investors send the same body for the same folio, so only the bearer can explain the
    // different answers.
    auto rules = [&](std::string const& userId) {
        return post(userId, "/schemeValidation/purchase", { { "schemeCode", "EQ01G" }, { "folioNo", folio } })["status"];
    };
    EXPECT_EQ(rules("new.investor"), true);
    EXPECT_EQ(rules("demo.investor"), false) << "another investor's folio";
}

TEST_F(FolioCreationRoutesTest, theSecondNewInvestorResumesAFolioSavedAfterTwoPages)
{
    auto saved = get("resume.investor", "/folio/newInvestorFolio");
    ASSERT_EQ(saved["status"], true);
    EXPECT_EQ(saved["data"]["id"], "NF-SAVED-2");
    EXPECT_EQ(saved["data"]["soleApplicantDetail"]["taxStatusCode"], "01");
    // The applicant's page was saved and the bank's was not, so the key is absent altogether
    // rather than empty.
    EXPECT_FALSE(saved["data"].contains("bankDetails"));
}

TEST_F(FolioCreationRoutesTest, theInvestorsDraftsAreTheirOwnAndASaveLeadsThemUntilDeletedOrSubmitted)
{
    using Rows = std::vector<std::vector<std::string>>;
    // Newest first: saved two, seven and eight days ago.
    EXPECT_EQ(drafts(), (Rows { { "NF-SAVED-1", "Asha Verma", "Individual", "Single", daysAgo(2) }, { "F8", "Asha Verma", "", "Single", daysAgo(7) },
                            { "F7", "Asha Verma", "Individual", "Single", daysAgo(8) } }))
        << "the signed-in investor's own drafts, as the wizard's header names them";

    // Tax status "03" is listed as HUF, unlike the "Individual" of the seeded drafts, so the new
    // row can't be mistaken for one of them.
    Dict income { { "minor", false }, { "taxStatusCode", "03" }, { "occupation", "2" }, { "grossAnnualIncome", 3 } };
    auto id = dict::string(dict::object(RouteTest::post("/folio/saveFolio", { { "holdmode", "SINGLE" }, { "soleApplicantDetail", income } }), "data"), "id")
                  .value_or("");
    ASSERT_FALSE(id.empty());
    auto listed = drafts();
    ASSERT_EQ(listed.size(), 4u);
    // The save sent neither a name nor a date: the row still carries the investor's name and
    // today's day.
    EXPECT_EQ(listed.front(), (std::vector<std::string> { id, "Asha Verma", "HUF", "Single", daysAgo(0) }));
    auto reopened = dict::object(RouteTest::get("/folio/getSavedFolio/" + id), "data");
    // The applicant's details come back exactly as sent, numbers and booleans included.
    EXPECT_EQ(reopened["soleApplicantDetail"], income);
    EXPECT_EQ(reopened["id"], id);

    // A later save of an older draft updates it and brings it first.
    RouteTest::post("/folio/saveFolio", { { "id", "F7" }, { "holdmode", "SINGLE" }, { "soleApplicantDetail", income } });
    // Sent with an existing id, the save replaces instead of adding: still four rows, with F7
    // moved from last to first and its status changed from Individual to HUF.
    listed = drafts();
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed.front(), (std::vector<std::string> { "F7", "Asha Verma", "HUF", "Single", daysAgo(0) }));

    // Another investor neither sees, reopens, deletes nor submits them.
    EXPECT_EQ(get("new.investor", "/folio/getSavedFolio/" + id)["status"], false);
    EXPECT_EQ(post("new.investor", "/folio/unsaved/" + id + "/delete", Dict::object())["status"], false);
    EXPECT_EQ(post("new.investor", "/folio/createNewFolio", { { "id", id } })["status"], false);
    EXPECT_TRUE(dict::array(dict::object(post("new.investor", "/folio/unsaved", { { "", "" } }), "data"), "folioDTOs").empty());

    EXPECT_EQ(RouteTest::post("/folio/unsaved/F8/delete", Dict::object())["status"], true);
    // The second delete finds nothing left under that id and must say so.
    EXPECT_EQ(RouteTest::post("/folio/unsaved/F8/delete", Dict::object())["status"], false);
    EXPECT_EQ(RouteTest::post("/folio/createNewFolio", { { "id", id } })["status"], true);
    listed = drafts();
    std::vector<std::string> left;
    for (auto const& row : listed)
        left.push_back(row.front());
    // Of the four, F8 was deleted and the new one submitted; F7, saved today, stays ahead of the
    // one from two days ago.
    EXPECT_EQ(left, (std::vector<std::string> { "F7", "NF-SAVED-1" })) << "the deleted and the submitted leave the list";
    // Even its owner can't reopen a draft once it has been submitted.
    EXPECT_EQ(RouteTest::get("/folio/getSavedFolio/" + id)["status"], false);
}

// A folio made in the app is served as its submission carried it (over the draft as last saved),
// to the profile's folio details and to the flows' bank list alike.
TEST_F(FolioCreationRoutesTest, aCreatedFolioIsServedAsItsSubmissionCarriedIt)
{
    Dict const applicant { { "minor", false }, { "taxStatusCode", "01" }, { "occupation", "2" }, { "grossAnnualIncome", 3 },
        { "politicalStatus", "NONE" }, { "birthCountry", "IN" }, { "birthCity", "Pune" }, { "fatcaAddressType", "RESIDENTIAL" } };
    // A copy of the applicant with the income swapped for a net worth, so the two cases differ in
    // nothing else about the person.
    Dict worth = applicant;
    worth.erase("grossAnnualIncome");
    worth["netWorth"] = 2500000;
    worth["netWorthDate"] = "05-Mar-2024";
    // Keys and codes here are those of the wizard; the served folio renames them, such as ifsccode
    // to ifscCode and bankBranch to branchName, and turns "SB" into "Savings".
    Dict const bank { { "accountNumber", "123456789012" }, { "accountType", "SB" }, { "bankBranch", "Camp Road" }, { "bankCity", "Pune" },
        { "bankName", "Bayside Bank" }, { "ifsccode", "BAYS0001234" }, { "micrnumber", "411002011" }, { "payoutMechanism", "NEFT" },
        { "chequeLeaf", "leaf-1.jpeg" } };
    // The address goes in as parts and is served as one line of street and city, "4 Hill Road,
    // Pune", without the pin code.
    Dict const nominee { { "nomineeName", "Meera Mehta" }, { "nomineeRelation", "Spouse" }, { "percentage", 100 }, { "minor", false },
        { "dob", "01-Jan-1990" }, { "nomineeAddress", { { "addressLine1", "4 Hill Road" }, { "city", "Pune" }, { "pinCode", "411001" } } } };
    // The saved part goes to saveFolio and the submitted part to createNewFolio. Nominees are only
    // in the first and the bank only in the second, so a folio that shows both must have merged
    // them.
    struct Case {
        char const* why;
        Dict saved;
        Dict submitted;
        char const* taxStatus;
        char const* fatcaStatus;
        char const* kycFlag;
        size_t banks;
        size_t nominees;
        Dict kyc;
    };
    // An empty slab is no slab: a folio made with a net worth keeps none.
    Case const cases[] = {
        { "the five pages filled, the bank on the submission only", { { "holdmode", "SINGLE" }, { "soleApplicantDetail", applicant },
                                                                        { "nominees", Dict::array({ nominee }) } },
            { { "bankDetails", bank }, { "newFolioComplete", true } }, "Individual", "FATCA Compliant", "Y", 1, 1,
            { { "politicalStatus", "NONE" }, { "annualIncomeSlab", "3" }, { "netWorth", "" }, { "netWorthDate", "" }, { "occupation", "2" } } },
        { "a net worth in place of the income", { { "holdmode", "SINGLE" }, { "soleApplicantDetail", worth },
                                                    { "nominees", Dict::array({ nominee }) } },
            { { "bankDetails", bank }, { "newFolioComplete", true } }, "Individual", "FATCA Compliant", "Y", 1, 1,
            { { "politicalStatus", "NONE" }, { "netWorth", "2500000" }, { "netWorthDate", "05-Mar-2024" }, { "occupation", "2" } } },
        { "nothing filled", { { "holdmode", "SINGLE" } }, Dict::object(), "", "FATCA Pending", "N", 0, 0,
            { { "politicalStatus", "" }, { "netWorth", "" }, { "netWorthDate", "" }, { "occupation", "" } } },
    };
    // Neither body holds an e-mail or a mobile number, so the folio's contact details are expected
    // to be the user's own.
    auto const user = server.users().find("new.investor");
    ASSERT_TRUE(user);
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto id = dict::string(dict::object(post("new.investor", "/folio/saveFolio", c.saved), "data"), "id").value_or("");
        // The case is const and the id is known only after the save, so the id is put on a copy.
        auto submission = c.submitted;
        submission["id"] = id;
        auto folio = dict::string(dict::object(post("new.investor", "/folio/createNewFolio", submission), "data"), "folioNumber").value_or("");
        ASSERT_FALSE(folio.empty());

        auto reply = post("new.investor", "/profile/folio/details", { { "folioNumber", folio } });
        ASSERT_EQ(reply["status"], true) << reply.dump();
        auto details = dict::object(reply, "data");
        EXPECT_EQ(details["folioHoldingMode"], "Single");
        EXPECT_EQ(details["folioTaxStatus"], c.taxStatus);
        EXPECT_EQ(details["contactDetails"], (Dict { { "emailId", user->email }, { "mobileNumber", user->mobile } }));
        EXPECT_EQ(dict::array(details, "bankDetails").size(), c.banks);
        EXPECT_EQ(dict::array(details, "nominees").size(), c.nominees);
        EXPECT_EQ(dict::string(dict::object(post("new.investor", "/profile/get/fatca/status", { { "folioNo", folio } }), "data"), "fatcaStatus"),
            c.fatcaStatus);
        EXPECT_EQ(dict::string(dict::object(post("new.investor", "/profile/get/supplementaryKYC/status", { { "folioNo", folio } }), "data"),
                      "supplementaryKycFlag"),
            c.kycFlag);
        // The whole object is compared, so an extra annualIncomeSlab would fail the two cases that
        // leave it out. Numbers are served as text: 3 becomes "3" and 2500000 becomes "2500000".
        EXPECT_EQ(dict::object(post("new.investor", "/profile/get/fatca/complete/details", { { "folioNo", folio } }), "data"), c.kyc);
        auto banks = dict::array(dict::object(post("new.investor", "/folio/scheme/bankList", { { "folioNumber", folio } }), "data"), "bankList");
        // Stops the test on a wrong count, since the checks below read the first bank.
        ASSERT_EQ(banks.size(), c.banks) << "the flows pay the folio's own bank";
        // The empty case has no bank and no nominee, so there is nothing further to read for it.
        if (c.banks == 0)
            continue;
        // Compared whole, so the cheque leaf must not appear here. The bank was sent without a
        // default flag, and as the folio's only one it is served as the default.
        EXPECT_EQ(dict::array(details, "bankDetails")[0],
            (Dict { { "accountNumber", "123456789012" }, { "accountType", "Savings" }, { "bankName", "Bayside Bank" }, { "branchCity", "Pune" },
                { "branchName", "Camp Road" }, { "defaultBank", true }, { "ifscCode", "BAYS0001234" }, { "micrNumber", "411002011" },
                { "payoutMethod", "NEFT" } }));
        EXPECT_EQ(dict::array(details, "nominees")[0], (Dict { { "firstName", "Meera Mehta" }, { "relation", "Spouse" }, { "percentage", 100 },
                                                            { "address1", "4 Hill Road, Pune" }, { "dob", "01-Jan-1990" }, { "isMinor", false } }));
        EXPECT_EQ(banks[0]["bankName"], "Bayside Bank");
        // The flows mask all but the last four digits: twelve digits become eight X and "9012",
        // while the profile above gives the full number.
        EXPECT_EQ(banks[0]["bankAcNo"], "XXXXXXXX9012");
        EXPECT_EQ(banks[0]["bankAcType"], "SAVINGS");
        EXPECT_EQ(banks[0]["primaryFlag"], true);
        EXPECT_EQ(banks[0]["payoutDescription"], "NEFT");
    }
}

// A draft's cheque leaf, the fixture's and an uploaded one, is named on the host the app reached
// (where the app sends its token) and served there to the investor who owns it.
TEST_F(FolioCreationRoutesTest, aDraftsLeafIsNamedOnTheHostTheAppReachedAndServedThereToItsOwner)
{
    // The port is known only from the running server, so the expected address is built from it.
    auto const origin = "http://localhost:" + std::to_string(server.port());
    auto const filesAt = origin + server.paths().data("/folio/chequeLeaf/files/");
    // Sets the Host header explicitly, because the leaf's address is expected to carry the host
    // that the request named.
    auto onHost = [&](std::string const& userId) {
        auto with = bearer(userId);
        with.emplace("Host", "localhost:" + std::to_string(server.port()));
        return with;
    };
    auto leafOf = [](Dict const& reply) { return dict::string(dict::object(dict::object(reply, "data"), "bankDetails"), "chequeLeaf").value_or(""); };
    // The client wants a path, so the origin is cut off the front; callers first assert that the
    // address starts with it. No reply, or any status but 200, gives an empty string, which stands
    // for "not served".
    auto servedTo = [&](std::string const& url, std::string const& userId) {
        auto reply = client->Get(url.substr(origin.size()), bearer(userId));
        return reply && reply->status == 200 ? reply->body : std::string();
    };

    auto seeded = leafOf(RouteTest::get("/folio/getSavedFolio/NF-SAVED-1", onHost(demoInvestor)));
    ASSERT_TRUE(seeded.starts_with(filesAt)) << seeded;
    // The "?" fallback keeps a missing fixture file from matching the empty string of a failed
    // download.
    EXPECT_EQ(servedTo(seeded, demoInvestor), server.fixtureBytes("savedChequeLeaf.png").value_or("?"));
    EXPECT_EQ(servedTo(seeded, "new.investor"), "") << "another investor's";

    // The upload's path contains a draft id, so a draft has to be saved first.
    auto id = dict::string(dict::object(post("new.investor", "/folio/saveFolio", { { "holdmode", "SINGLE" } }), "data"), "id").value_or("");
    // The explicit length takes exactly four bytes from the literal. The 68 bytes are later
    // compared whole, so the upload must be stored unchanged.
    auto const photo = std::string("\xFF\xD8\xFF\xE0", 4) + std::string(64, 'j');
    httplib::MultipartFormDataItems items { { "file", photo, "image.jpeg", "image/jpeg" } };
    auto uploaded = json(client->Post(server.paths().data("/folio/" + id + "/bankDetails/chequeLeaf/upload"), onHost("new.investor"), items));
    auto url = dict::string(dict::object(uploaded, "data"), "fileUrl").value_or("");
    ASSERT_TRUE(url.starts_with(filesAt)) << url;
    EXPECT_EQ(servedTo(url, "new.investor"), photo);
    // Saves the full address just as the upload returned it; reopening through the same host must
    // give that address back, not one with the host added twice.
    post("new.investor", "/folio/saveFolio", { { "id", id }, { "bankDetails", Dict { { "chequeLeaf", url } } } });
    EXPECT_EQ(leafOf(RouteTest::get("/folio/getSavedFolio/" + id, onHost("new.investor"))), url) << "reopened as saved";
}

}
