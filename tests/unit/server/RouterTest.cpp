/*
 * Pins how a Router chooses the handler for a method and a path, with hand-made requests and no
 * socket. Each test builds its own router, adds routes and dispatches to them; the handlers answer
 * with a label, and some add the path's remainder, so the body shows which route won and what it
 * was handed. A dispatch that finds no route gives an empty optional.
 */
#include "server/Router.h"

#include <gtest/gtest.h>

using server::Request;
using server::Response;
using server::Router;

static Request request(std::string method, std::string path)
{
    Request r;
    r.method = std::move(method);
    r.path = std::move(path);
    return r;
}

TEST(Router, exactPathsWinOverPrefixesAndLongerPrefixesOverShorter)
{
    Router router;
    auto answer = [](std::string name) {
        // The name is captured by value because the handler outlives this call.
        return [name](Request const& r) { return Response::text(200, name + "|" + r.pathRemainder); };
    };
    // The order matters to the test: "delete/42" must go to the route added first and "delete/all"
    // to the one added last, so neither a first-added nor a last-added rule would pass.
    router.add("POST", "/api/v1/delete/*", answer("delete"));
    router.add("POST", "/api/v1/*", answer("any"));
    router.add("POST", "/api/v1/delete/all", answer("all"));
    router.add("GET", "/api/v1/user/authenticate/", answer("slash"));

    struct Case {
        char const* method;
        char const* path;
        // Empty where no route may answer.
        std::optional<std::string> body;
    };
    Case const cases[] = {
        { "POST", "/api/v1/delete/42", "delete|42" },
        { "POST", "/api/v1/delete/all", "all|" },
        { "POST", "/api/v1/profile", "any|profile" },
        { "GET", "/api/v1/profile", std::nullopt },
        { "GET", "/api/v1/user/authenticate/", "slash|" },
        { "GET", "/api/v1/user/authenticate", std::nullopt },
        { "POST", "/api/v2/profile", std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        auto response = router.dispatch(request(c.method, c.path));
        EXPECT_EQ(response ? std::optional(response->body) : std::nullopt, c.body);
    }
}

TEST(Router, addingARouteAgainReplacesItsHandler)
{
    Router router;
    router.add("GET", "/x", [](Request const&) { return Response::text(200, "first"); });
    router.add("GET", "/x", [](Request const&) { return Response::text(200, "second"); });
    EXPECT_EQ(router.dispatch(request("GET", "/x"))->body, "second");
}

TEST(Router, aNarrowedPrefixServesOnlyTheRestsItAcceptsAndLeavesTheOthersToShorterPrefixes)
{
    Router router;
    router.add("GET", "/api/*", [](Request const& r) { return Response::text(200, "api|" + r.pathRemainder); });
    router.add("GET", "/api/v1/*", [](Request const& r) { return Response::text(200, "reinvest|" + r.pathRemainder); },
        [](std::string_view rest) { return rest.ends_with("/scheme/reinvest"); });

    EXPECT_EQ(router.dispatch(request("GET", "/api/v1/12/34/scheme/reinvest"))->body, "reinvest|12/34/scheme/reinvest");
    EXPECT_TRUE(router.contains("GET", "/api/v1/F1/scheme/reinvest"));
    EXPECT_EQ(router.dispatch(request("GET", "/api/v1/F1/other"))->body, "api|v1/F1/other");
    router.add("GET", "/api/*", [](Request const&) { return Response::text(200, "replaced"); },
        [](std::string_view) { return false; });
    EXPECT_FALSE(router.contains("GET", "/api/v1/F1/other")) << "a route added again takes its new narrowing too";
}
