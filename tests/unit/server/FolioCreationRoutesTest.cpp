// The stand-in server's folio creation: for the first-time new investors nothing saved is no
// failure, a submitted folio is the investor's own for a purchase and ends the first sign-in,
// and the second investor's folio waits saved after two pages; the drafts are one store that the
// saved items list, reopen and delete.
#include "tests/unit/server/RouteTest.h"

#include "server/UserStore.h"
#include "server/routes/TransactionRouteSupport.h"

#include <chrono>

namespace {

class FolioCreationRoutesTest : public RouteTest {
protected:
    Dict post(std::string const& userId, std::string const& path, Dict const& body) { return RouteTest::post(path, body, bearer(userId)); }
    Dict get(std::string const& userId, std::string const& path) { return RouteTest::get(path, bearer(userId)); }

    // The saved items' drafted folios of the demo investor, as (id, name, tax status, holding, day).
    std::vector<std::vector<std::string>> drafts()
    {
        std::vector<std::vector<std::string>> rows;
        for (auto const& row : dict::array(dict::object(RouteTest::post("/folio/unsaved", { { "", "" } }), "data"), "folioDTOs")) {
            rows.push_back({});
            for (auto const* key : { "folioId", "investorName", "taxStatusDescription", "holdingStatus", "lastModified" })
                rows.back().push_back(dict::string(row, key).value_or("?"));
        }
        return rows;
    }

    static std::string daysAgo(int days) { return ::server::dateText(::server::today() - std::chrono::days(days)); }
};

TEST_F(FolioCreationRoutesTest, aNewInvestorsSubmittedFolioIsTheirsAndEndsTheFirstSignIn)
{
    ASSERT_FALSE(server.users().find("new.investor")->password.empty()) << "signs in with a password";
    auto nothing = get("new.investor", "/folio/newInvestorFolio");
    EXPECT_EQ(nothing["status"], true);
    EXPECT_FALSE(nothing.contains("data"));

    auto saved = post("new.investor", "/folio/saveFolio", { { "holdmode", "SINGLE" } });
    auto id = dict::string(saved["data"], "id").value_or("");
    ASSERT_FALSE(id.empty());
    auto created = post("new.investor", "/folio/createNewFolio", { { "id", id } });
    ASSERT_EQ(created["status"], true);
    auto folio = dict::string(created["data"], "folioNumber").value_or("");
    ASSERT_FALSE(folio.empty());
    EXPECT_EQ(server.users().find("new.investor")->profile["firstTimeLogin"], false);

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
    EXPECT_FALSE(saved["data"].contains("bankDetails"));
}

TEST_F(FolioCreationRoutesTest, theInvestorsDraftsAreTheirOwnAndASaveLeadsThemUntilDeletedOrSubmitted)
{
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(drafts(), (Rows { { "NF-SAVED-1", "Asha Verma", "Individual", "Single", daysAgo(2) }, { "F8", "Asha Verma", "", "Single", daysAgo(7) },
                            { "F7", "Asha Verma", "Individual", "Single", daysAgo(8) } }))
        << "the signed-in investor's own drafts, as the wizard's header names them";

    Dict income { { "minor", false }, { "taxStatusCode", "03" }, { "occupation", "2" }, { "grossAnnualIncome", 3 } };
    auto id = dict::string(dict::object(RouteTest::post("/folio/saveFolio", { { "holdmode", "SINGLE" }, { "soleApplicantDetail", income } }), "data"), "id")
                  .value_or("");
    ASSERT_FALSE(id.empty());
    auto listed = drafts();
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed.front(), (std::vector<std::string> { id, "Asha Verma", "HUF", "Single", daysAgo(0) }));
    auto reopened = dict::object(RouteTest::get("/folio/getSavedFolio/" + id), "data");
    EXPECT_EQ(reopened["soleApplicantDetail"], income);
    EXPECT_EQ(reopened["id"], id);

    // A later save of an older draft updates it and brings it first.
    RouteTest::post("/folio/saveFolio", { { "id", "F7" }, { "holdmode", "SINGLE" }, { "soleApplicantDetail", income } });
    listed = drafts();
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed.front(), (std::vector<std::string> { "F7", "Asha Verma", "HUF", "Single", daysAgo(0) }));

    // Another investor neither sees, reopens, deletes nor submits them.
    EXPECT_EQ(get("new.investor", "/folio/getSavedFolio/" + id)["status"], false);
    EXPECT_EQ(post("new.investor", "/folio/unsaved/" + id + "/delete", Dict::object())["status"], false);
    EXPECT_EQ(post("new.investor", "/folio/createNewFolio", { { "id", id } })["status"], false);
    EXPECT_TRUE(dict::array(dict::object(post("new.investor", "/folio/unsaved", { { "", "" } }), "data"), "folioDTOs").empty());

    EXPECT_EQ(RouteTest::post("/folio/unsaved/F8/delete", Dict::object())["status"], true);
    EXPECT_EQ(RouteTest::post("/folio/unsaved/F8/delete", Dict::object())["status"], false);
    EXPECT_EQ(RouteTest::post("/folio/createNewFolio", { { "id", id } })["status"], true);
    listed = drafts();
    std::vector<std::string> left;
    for (auto const& row : listed)
        left.push_back(row.front());
    EXPECT_EQ(left, (std::vector<std::string> { "F7", "NF-SAVED-1" })) << "the deleted and the submitted leave the list";
    EXPECT_EQ(RouteTest::get("/folio/getSavedFolio/" + id)["status"], false);
}

}
