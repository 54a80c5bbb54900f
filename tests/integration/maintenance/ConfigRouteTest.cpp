// The stand-in server's configuration over plain HTTP: the fixture's record, and the store's
// version as the control endpoint sets it.
#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/StandInServer.h"
#include "tests/support/StandInDay.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace {

Dict body(httplib::Result const& result)
{
    return result ? dict::parse(result->body).value_or(Dict()) : Dict();
}

TEST(ConfigRoute, servesTheFixtureUntilTheControlEndpointSetsTheVersion)
{
    server::StandInServer server(test::onTheTestDay({ .https = false }));
    server.start();
    httplib::Client client("127.0.0.1", server.port());
    auto path = server.paths().data("/mobile/config/details");

    auto fixture = body(client.Get(path));
    EXPECT_EQ(fixture["status"], true);
    // The whole iOS record is compared, so an extra key would fail too.
    EXPECT_EQ(fixture["data"]["iOS"], (Dict { { "currentVersion", "1.0.0" }, { "forceUpdate", false } }));
    EXPECT_TRUE(fixture["data"].contains("android"));

    auto set = client.Post("/__control/version", R"({"currentVersion": "1.10", "forceUpdate": true})", "application/json");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->status, 200);
    EXPECT_EQ(body(client.Get(path))["data"]["iOS"], (Dict { { "currentVersion", "1.10" }, { "forceUpdate", true } }));

    // Leaves out currentVersion; forceUpdate alone is refused.
    auto refused = client.Post("/__control/version", R"({"forceUpdate": true})", "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400) << "a version is needed";
    server.stop();
}

}
