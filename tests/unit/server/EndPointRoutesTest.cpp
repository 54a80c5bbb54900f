// Every endpoint the app calls is served by the stand-in server: the app's own table of paths
// asked of the server's own router, as the server registers its routes when it is made; and
// every message those routes answer with has its words in the fixtures.
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Router.h"
#include "server/ServerSettings.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"
#include "tests/support/StandInDay.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using plenwick::EndPointUrl;

namespace {

// Not served, as the app never calls them: declared only, or (`dataStatus`) a data controller's
// request that no screen makes.
std::set<EndPointUrl> const notCalled = {
    EndPointUrl::dataStatus,
    EndPointUrl::dashboardWidgets,
    EndPointUrl::transactionSnapshot,
    EndPointUrl::constantData,
    EndPointUrl::validatePin,
    EndPointUrl::chequeLeaf,
    EndPointUrl::twofaValidatePAN,
    EndPointUrl::instantRedemption,
};

// The server path of an endpoint, joined as the app joins its URLs: the token endpoint under the
// token prefix, the first sign-in under the login base path, the rest under the data prefix.
// Two paths follow a segment the app puts in front of them (a folio, or a new folio's id); the
// schemes' rules are asked under a flow's transaction type.
std::string serverPath(server::ApiPaths const& paths, EndPointUrl endPoint)
{
    auto path = plenwick::endPointPath(endPoint);
    switch (endPoint) {
    case EndPointUrl::login:
        return paths.token(path);
    case EndPointUrl::twoFactorAuth:
        return paths.login(path);
    case EndPointUrl::reinvestfolioSchemes:
        return paths.data("/1029384756" + path);
    case EndPointUrl::chequeLeafForFolio:
        return paths.data("/folio/F1" + path);
    case EndPointUrl::switchSchemeValidation:
        return paths.data(path + "/purchase");
    default:
        return paths.data(path);
    }
}

// Served as it is, or with the path segments the app adds after it (a folio, a type, an id).
bool served(server::Router const& router, std::string const& path)
{
    for (auto const* method : { "GET", "POST" }) {
        if (router.contains(method, path) || router.contains(method, path + "/1"))
            return true;
    }
    return false;
}

TEST(EndPointRoutes, everyEndpointTheAppCallsIsServedAndNoExceptionIs)
{
    server::StandInServer server(test::onTheTestDay({ .https = false }));
    ASSERT_FALSE(served(server.router(), server.paths().data("/no/such/endpoint"))) << "no route serves every path";
    for (auto const& [endPoint, path] : plenwick::RawValues<EndPointUrl>::table) {
        SCOPED_TRACE(std::string(path));
        EXPECT_EQ(served(server.router(), serverPath(server.paths(), endPoint)), !notCalled.contains(endPoint))
            << (notCalled.contains(endPoint) ? "now served: leaves the exceptions" : "called by the app, served by no route");
    }
}

// Each endpoint the app calls, driven as the demo investor, as a new investor without a folio
// and with the client credential alone, with an empty body and with one naming a folio and a
// scheme of the demo investor: every text a reply carries is worded in the fixtures, never a key
// the server had no words for.
TEST(EndPointRoutes, everyMessageTheRoutesAnswerWithIsWordedInTheFixtures)
{
    server::StandInServer server(test::onTheTestDay({ .https = false }));
    auto const credential = server::ServerSettings::load("").clientCredential;
    std::vector<Dict> const bodies { Dict::object(),
        Dict { { "folioNumber", "1029384756" }, { "folioNo", "1029384756" }, { "schemeCode", "EQ01G" }, { "id", "T1" } } };
    std::vector<std::string> authorizations { "Basic " + credential };
    for (auto const* userId : { "demo.investor", "new.investor" })
        authorizations.push_back("bearer " + std::string(userId));
    int answered = 0;
    for (auto const& [endPoint, path] : plenwick::RawValues<EndPointUrl>::table) {
        auto const served = serverPath(server.paths(), endPoint);
        for (auto const& each : { served, served + "/1" }) {
            for (auto const* method : { "GET", "POST" }) {
                if (!server.router().contains(method, each))
                    continue;
                for (auto const& body : bodies) {
                    for (auto authorization : authorizations) {
                        // A fresh token for each request: a logout among them ends only its own.
                        if (authorization.starts_with("bearer "))
                            authorization = "bearer " + server.tokens().issue(authorization.substr(7)).accessToken;
                        server::Request request { .method = method, .path = each, .headers = { { "Authorization", authorization } },
                            .body = body.dump(), .params = body };
                        auto response = server.router().dispatch(request);
                        answered += response && response->status == 200;
                    }
                }
            }
        }
    }
    EXPECT_GT(answered, 300) << "the routes were driven";
    EXPECT_EQ(server.missingMessages(), std::vector<std::string> {}) << "answered with a key the fixtures have no words for";
}

// A message a fixture lacks is noted and answered in words, never with its key.
TEST(EndPointRoutes, aMessageTheFixturesLackIsNotedAndNotAnsweredWithItsKey)
{
    server::StandInServer server(test::onTheTestDay({ .https = false }));
    EXPECT_EQ(server.message("transactions.json", "noHoldings"), "No holdings were found for this scheme in the folio.");
    EXPECT_EQ(server.message("portfolio.json", "folioListMessage"), dict::string(server.fixture("portfolio.json"), "folioListMessage"));
    EXPECT_TRUE(server.missingMessages().empty());
    EXPECT_EQ(server.message("portfolio.json", "noSuchMessage"), server::missingMessageText);
    EXPECT_EQ(server.missingMessages(), std::vector<std::string> { "portfolio.json: noSuchMessage" });
}

}
