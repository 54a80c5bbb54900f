// The stand-in server's folio creation for the first-time new investors: nothing saved is no
// failure, a submitted folio is the investor's own for a purchase and ends the first sign-in,
// and the second investor's folio waits saved after two pages.
#include "tests/unit/server/RouteTest.h"

#include "server/UserStore.h"

namespace {

class FolioCreationRoutesTest : public RouteTest {
protected:
    Dict post(std::string const& userId, std::string const& path, Dict const& body) { return RouteTest::post(path, body, bearer(userId)); }
    Dict get(std::string const& userId, std::string const& path) { return RouteTest::get(path, bearer(userId)); }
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

}
