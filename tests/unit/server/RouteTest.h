// RouteTest.h - the fixture of the stand-in server's route tests: the server over plain HTTP on a
// free port, on the tests' day unless the options pin another, a client, and requests under the
// data root as the demo investor or another user.
#pragma once

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"
#include "server/routes/TransactionRouteSupport.h"
#include "tests/support/StandInDay.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

/// A day a server starts on, as a test's parameter.
struct StartDay {
    std::chrono::sys_days day;
};

inline void PrintTo(StartDay const& start, std::ostream* out)
{
    *out << server::dateText(start.day);
}

/// Days a server may start on, from the tests' day to years on (a leap day among them), for the
/// tests that its fixtures serve the same roads whatever the day.
inline auto const startDays = ::testing::Values(StartDay { std::chrono::year(2026) / 12 / 1 }, StartDay { std::chrono::year(2027) / 12 / 20 },
    StartDay { std::chrono::year(2028) / 12 / 20 }, StartDay { std::chrono::year(2029) / 12 / 31 }, StartDay { std::chrono::year(2030) / 1 / 5 },
    StartDay { std::chrono::year(2036) / 2 / 29 });

/// A test's name for its day: "20_Dec_2027".
inline std::string dayName(::testing::TestParamInfo<StartDay> const& info)
{
    auto name = server::dateText(info.param.day);
    std::ranges::replace(name, '-', '_');
    return name;
}

class RouteTest : public ::testing::Test {
protected:
    explicit RouteTest(server::StandInServer::Options options = { .https = false })
        : server(test::onTheTestDay(std::move(options)))
    {
        server.start();
        client.emplace("127.0.0.1", server.port());
        token = server.tokens().issue(demoInvestor).accessToken;
        headers = { { "Authorization", "bearer " + token } };
    }

    // Every message a route answered with has its words in the fixtures: a key asked for that no
    // fixture has is a fault of whichever test drove that route.
    void TearDown() override { EXPECT_EQ(server.missingMessages(), std::vector<std::string> {}) << "messages missing from the fixtures"; }

    /// The header of a fresh token of `userId`.
    httplib::Headers bearer(std::string const& userId)
    {
        return { { "Authorization", "bearer " + server.tokens().issue(userId).accessToken } };
    }

    /// The JSON reply of a GET of `path` under the data root; null unless the answer is 200.
    Dict get(std::string const& path) { return get(path, headers); }
    Dict get(std::string const& path, httplib::Headers const& with) { return json(client->Get(server.paths().data(path), with)); }

    /// The JSON reply of a JSON POST of `body` to `path` under the data root; null unless the
    /// answer is 200.
    Dict post(std::string const& path, Dict const& body) { return post(path, body, headers); }
    Dict post(std::string const& path, Dict const& body, httplib::Headers const& with)
    {
        return json(client->Post(server.paths().data(path), with, body.dump(), "application/json;charset=UTF-8"));
    }

    /// The body with one member set.
    static Dict with(Dict body, char const* key, Dict value)
    {
        body[key] = std::move(value);
        return body;
    }

    static Dict json(httplib::Result const& result)
    {
        return result && result->status == 200 ? dict::parse(result->body).value_or(Dict()) : Dict();
    }

    static constexpr char const* demoInvestor = "demo.investor";

    server::StandInServer server;
    std::optional<httplib::Client> client;
    /// The demo investor's token, and its header.
    std::string token;
    httplib::Headers headers;
};
