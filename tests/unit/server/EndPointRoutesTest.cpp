// Every endpoint the app calls is served by the stand-in server: the app's own table of paths
// asked of the server's own router, as the server registers its routes when it is made.
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "server/ApiPaths.h"
#include "server/Router.h"
#include "server/StandInServer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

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
    server::StandInServer server({ .https = false });
    ASSERT_FALSE(served(server.router(), server.paths().data("/no/such/endpoint"))) << "no route serves every path";
    for (auto const& [endPoint, path] : plenwick::RawValues<EndPointUrl>::table) {
        SCOPED_TRACE(std::string(path));
        EXPECT_EQ(served(server.router(), serverPath(server.paths(), endPoint)), !notCalled.contains(endPoint))
            << (notCalled.contains(endPoint) ? "now served: leaves the exceptions" : "called by the app, served by no route");
    }
}

}
