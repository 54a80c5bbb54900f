// The stand-in server's folio creation for the first-time new investors: nothing saved is no
// failure, a submitted folio is the investor's own for a purchase and ends the first sign-in,
// and the second investor's folio waits saved after two pages.
#include "server/StandInServer.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/TokenStore.h"
#include "server/UserStore.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace {

class FolioCreationRoutesTest : public ::testing::Test {
protected:
    FolioCreationRoutesTest()
        : server({ .https = false })
    {
        server.start();
        client.emplace("127.0.0.1", server.port());
    }

    httplib::Headers bearer(std::string const& userId) { return { { "Authorization", "bearer " + server.tokens().issue(userId).accessToken } }; }

    Dict post(std::string const& userId, std::string const& path, Dict const& body)
    {
        auto result = client->Post(server.paths().data(path), bearer(userId), body.dump(), "application/json;charset=UTF-8");
        return result && result->status == 200 ? dict::parse(result->body).value_or(Dict()) : Dict();
    }
    Dict get(std::string const& userId, std::string const& path)
    {
        auto result = client->Get(server.paths().data(path), bearer(userId));
        return result && result->status == 200 ? dict::parse(result->body).value_or(Dict()) : Dict();
    }

    server::StandInServer server;
    std::optional<httplib::Client> client;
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
