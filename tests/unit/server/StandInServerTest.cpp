// The stand-in server over real sockets, with httplib's client: tokens, faults, control, log.
#include "server/StandInServer.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Control.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/TokenStore.h"
#include "server/UserStore.h"
#include "tests/support/RawListener.h"
#include "tests/support/StandInDay.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <sys/stat.h>

using namespace std::chrono_literals;
using server::Response;

namespace {

// The constructor registers this value with the token store and token() sends it by default, so
// the two must stay the same string. It goes out verbatim after "Basic ", with no encoding step in
// between.
constexpr char const* credential = "dGEblK1ngNccjkZ2zQGejY5wESLcLFU=";

// GoogleTest builds a new fixture object for each test, so tokens, routes, faults and the request
// log start fresh and no test can lean on what another left behind.
class StandInServerTest : public ::testing::Test {
protected:
    // Runs the server over plain HTTP, so that httplib::Client and the raw sockets can talk to it
    // without a TLS handshake.
    StandInServerTest()
        : server({ .https = false })
    {
        server.tokens().setClientCredential(credential);
        // A probe for access tokens: the handler echoes the user id that requireBearer() resolved,
        // so a test learns from 200 or 401 whether a token works, and from the body whose it is.
        server.router().add("GET", server.paths().data("/profile"),
                            server.requireBearer([](server::Request const&, std::string const& userId) {
                                return server::success(Dict { { "userId", userId } });
                            }));
        server.start();
        // The client needs the port the server listens on, so it is built after start().
        client.emplace("127.0.0.1", server.port());
    }

    // Posts a form to the token endpoint under HTTP Basic. A test passes another `basic` to see
    // how the endpoint treats an unknown client.
    httplib::Result token(httplib::Params const& form, std::string const& basic = credential)
    {
        return client->Post(server.paths().token("/oauth/token"), { { "Authorization", "Basic " + basic } }, form);
    }

    // Trades a refresh token through the real endpoint, with the right client credential, so a
    // refusal is about the token itself.
    httplib::Result refresh(std::string const& refreshToken)
    {
        return token({ { "grant_type", "refresh_token" }, { "refresh_token", refreshToken } });
    }

    /// The tokens of a 200 token reply.
    static std::optional<server::IssuedTokens> pair(httplib::Result const& result)
    {
        // A result without a reply (a transport failure) and a refusal both give nullopt; callers
        // that need the pair must check for it before dereferencing.
        if (!result || result->status != 200)
            return std::nullopt;
        auto body = dict::parse(result->body).value_or(Dict());
        server::IssuedTokens tokens;
        // A missing field becomes empty or 0 instead of failing here, so it shows up later, when
        // the pair is compared or its tokens are used.
        tokens.accessToken = dict::string(body, "access_token").value_or("");
        tokens.refreshToken = dict::string(body, "refresh_token").value_or("");
        tokens.tokenType = dict::string(body, "token_type").value_or("");
        tokens.expiresIn = dict::integer(body, "expires_in").value_or(0);
        return tokens;
    }

    // Ends the sign-in that the access token belongs to; the replay test below relies on this
    // reaching every token of the family.
    httplib::Result logout(std::string const& accessToken)
    {
        return client->Post(server.paths().data("/logout"), { { "Authorization", "bearer " + accessToken } }, "{}",
            "application/json");
    }

    /// Tokens issued for a user, as a sign-in grant would.
    server::IssuedTokens signIn() { return server.tokens().issue("demo.investor"); }

    // Asks the probe route from the constructor whether this access token is accepted.
    httplib::Result profile(std::string const& accessToken)
    {
        return client->Get(server.paths().data("/profile"), { { "Authorization", "bearer " + accessToken } });
    }

    server::StandInServer server { test::onTheTestDay({}) };
    // Optional because it can't be built until the port is known. Declared after `server`, it is
    // destroyed first, so its connection is gone before the server is torn down.
    std::optional<httplib::Client> client;
};

// Gives an empty Dict both when no reply came and when the body isn't valid JSON; a test that must
// tell those apart has to look at the result itself.
Dict json(httplib::Result const& result)
{
    return result ? dict::parse(result->body).value_or(Dict()) : Dict();
}

}

TEST_F(StandInServerTest, theRefreshGrantReplacesBothTokensOnce)
{
    auto issued = signIn();
    // The reply must carry a new access token and a new refresh token, both different from the
    // issued pair, and the new access token must resolve to the same user.
    auto refreshed = refresh(issued.refreshToken);
    ASSERT_TRUE(refreshed);
    ASSERT_EQ(refreshed->status, 200);
    auto body = json(refreshed);
    EXPECT_EQ(body["token_type"], "bearer");
    auto access = dict::string(body, "access_token").value_or("");
    EXPECT_FALSE(access.empty());
    EXPECT_NE(access, issued.accessToken);
    EXPECT_NE(dict::string(body, "refresh_token").value_or(""), issued.refreshToken);
    EXPECT_EQ(profile(access)->status, 200);
    EXPECT_EQ(json(profile(access))["data"]["userId"], "demo.investor");
}

// A spent refresh token is answered again only for the holder whose answer was lost: while the
// pair it gave is unused and within the grace. Any other use is a replay and ends the sign-in
// (every token of the family); so does the logout.
TEST_F(StandInServerTest, aSpentRefreshTokenGetsItsPairAgainOnlyWhileUnusedAndOtherwiseEndsTheSignIn)
{
    using Pair = server::IssuedTokens;
    // One row is one story: sign in, refresh once, let `between` happen, then present the first
    // refresh token a second time.
    struct Case {
        char const* what;
        // What happens between the refresh (`first` gave `second`) and the repeat of it; may
        // issue a third pair.
        std::function<std::optional<Pair>(Pair const& first, Pair const& second)> between;
        // 200 means the repeat was taken for a lost answer, 400 that it was refused. In these rows
        // a refusal goes with the end of the sign-in, so `signInLives` is false wherever this is
        // 400.
        int repeatStatus;
        bool signInLives;
    };
    // Leaves the second pair unused and the clock where it is, the one situation here in which a
    // repeat is honoured.
    auto const nothing = [](Pair const&, Pair const&) -> std::optional<Pair> { return std::nullopt; };
    Case const cases[] = {
        { "holder repeats within the grace", nothing, 200, true },
        { "another presenter after the holder used the access token",
            [&](Pair const&, Pair const& second) -> std::optional<Pair> {
                // One accepted request with the new access token proves that the holder received
                // the pair, so a later repeat can't be a lost answer.
                EXPECT_EQ(profile(second.accessToken)->status, 200);
                return std::nullopt;
            },
            400, false },
        { "another presenter after the holder refreshed again",
            [&](Pair const&, Pair const& second) -> std::optional<Pair> { return pair(refresh(second.refreshToken)); },
            400, false },
        { "reuse after the grace",
            [&](Pair const&, Pair const&) -> std::optional<Pair> {
                // Moves the store's clock instead of sleeping; 31 s has to lie beyond the grace.
                // The shift stays in force for the rows that follow, which is harmless because
                // they sign in afresh after it.
                server.tokens().advanceClock(31s);
                return std::nullopt;
            },
            400, false },
        { "repeat after the logout",
            [&](Pair const&, Pair const& second) -> std::optional<Pair> {
                EXPECT_EQ(logout(second.accessToken)->status, 200);
                return std::nullopt;
            },
            400, false },
        { "repeat after a logout with the first, expired, access token",
            [&](Pair const& first, Pair const&) -> std::optional<Pair> {
                // A logout must work even with a lapsed access token: it answers 200 and still
                // ends the family, including the pair issued later.
                server.control().expireAccessTokens();
                EXPECT_EQ(logout(first.accessToken)->status, 200);
                return std::nullopt;
            },
            400, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        auto first = signIn();
        // Spends the first refresh token. From here on, presenting it again is the repeat under
        // test.
        auto second = pair(refresh(first.refreshToken));
        ASSERT_TRUE(second);
        auto third = c.between(first, *second);

        // The same token a second time; the answer decides whether the family survives, so the
        // checks below must come after it.
        auto repeat = refresh(first.refreshToken);
        ASSERT_TRUE(repeat);
        EXPECT_EQ(repeat->status, c.repeatStatus);
        if (c.repeatStatus == 200) {
            // The repeat must hand back the very same pair. A freshly made one would leave two
            // live pairs from one refresh token.
            EXPECT_EQ(pair(repeat)->toDict(), second->toDict()) << "the pair already issued";
        }

        // Whatever the family has issued works, or none of it does.
        std::vector<Pair> family { *second };
        // Filled only in the row where the holder refreshed again; without it, that row would not
        // show that the newest pair is revoked too.
        if (third)
            family.push_back(*third);
        for (auto const& tokens : family)
            EXPECT_EQ(profile(tokens.accessToken)->status, c.signInLives ? 200 : 401);
        // Asked of the store directly. While the sign-in lives, the first access token is still
        // good after the refresh: refreshing replaces it but doesn't revoke it.
        EXPECT_EQ(server.tokens().userForAccessToken(first.accessToken).has_value(), c.signInLives);
        // Uses the latest refresh token, the third pair's if there is one, since the second would
        // itself be spent by then. It comes last because a successful refresh issues yet another
        // pair.
        EXPECT_EQ(refresh(family.back().refreshToken)->status, c.signInLives ? 200 : 400);
    }
}

TEST_F(StandInServerTest, theTokenEndpointChecksTheClientCredentialAndTheGrant)
{
    // The first row sends this good refresh token with a wrong client credential, so its 401 can
    // only come from the credential check.
    auto issued = signIn();
    struct Case {
        char const* why;
        httplib::Params form;
        std::string basic;
        // 401 is about the client and 400 about the grant: an unknown or missing refresh token and
        // an unserved grant type all give 400.
        int status;
    };
    Case const cases[] = {
        { "wrong client credential", { { "grant_type", "refresh_token" }, { "refresh_token", issued.refreshToken } }, "d3Jvbmc=", 401 },
        { "unknown refresh token", { { "grant_type", "refresh_token" }, { "refresh_token", "nope" } }, credential, 400 },
        { "no refresh token", { { "grant_type", "refresh_token" } }, credential, 400 },
        { "grant nobody serves", { { "grant_type", "password" } }, credential, 400 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto result = token(c.form, c.basic);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
    }

    // Registered while the server is already running. Until this call the password grant was
    // refused with 400, as the last row above shows.
    server.addTokenGrant("password", [this](server::Request const& request) {
        // param() gives an optional, and an absent one compares unequal to the string, so a
        // request with no password is refused as well.
        if (request.param("password") != "Demo@1234")
            return Response::json(400, Dict { { "error", "invalid_grant" } });
        return Response::json(200, server.tokens().issue("demo.investor").toDict());
    });
    EXPECT_EQ(token({ { "grant_type", "password" }, { "password", "Demo@1234" } })->status, 200);
    // The password is right, so the 401 shows that the credential is checked before the added
    // handler gets a say.
    EXPECT_EQ(token({ { "grant_type", "password" }, { "password", "Demo@1234" } }, "d3Jvbmc=")->status, 401)
        << "an added grant is behind the client credential too";
}

TEST_F(StandInServerTest, expiredTokensGet401UntilRefreshed)
{
    auto issued = signIn();
    ASSERT_EQ(profile(issued.accessToken)->status, 200);
    EXPECT_EQ(profile("unknown")->status, 401);
    EXPECT_EQ(client->Get(server.paths().data("/profile"))->status, 401) << "no Authorization at all";

    // Lapses access tokens but leaves refresh tokens usable, which is the state a client meets
    // when it has to refresh in mid-session.
    server.control().expireAccessTokens();
    EXPECT_EQ(profile(issued.accessToken)->status, 401);
    auto refreshed = token({ { "grant_type", "refresh_token" }, { "refresh_token", issued.refreshToken } });
    ASSERT_EQ(refreshed->status, 200);
    EXPECT_EQ(profile(dict::string(json(refreshed), "access_token").value_or(""))->status, 200);

    server.control().expireRefreshTokens();
    // Presents the newest refresh token, which has not been used yet, so the 400 comes from its
    // expiry and not from the replay rule.
    auto spent = token({ { "grant_type", "refresh_token" }, { "refresh_token", dict::string(json(refreshed), "refresh_token").value_or("") } });
    EXPECT_EQ(spent->status, 400);
}

TEST(TokenStore, anAccessTokenLapsesAfterItsLifetime)
{
    // With an access lifetime of 0 s the token has lapsed as soon as it is issued, so the test
    // needs no waiting; the 60 s for the refresh token keeps that one alive.
    server::TokenStore tokens(0s, 60s);
    auto issued = tokens.issue("u");
    EXPECT_EQ(tokens.userForAccessToken(issued.accessToken), std::nullopt);
    EXPECT_TRUE(tokens.refresh(issued.refreshToken)) << "the refresh token lives on";
}

TEST_F(StandInServerTest, faultsHitTheNextMatchingRequestsOnly)
{
    server.router().add("GET", "/api/v1/ping", [](server::Request const&) { return server::success(Dict::object()); });
    // Two faults are queued: two 401s bound to the ping path, and one 503 with no path, which fits
    // any request. Trace: /other takes the 503, the next two pings take the 401s, and the third
    // ping finds nothing left and gets 200.
    server.control().failNext(server::Fault::Unauthorized, 2, "/api/v1/ping");
    server.control().failNext(server::Fault::Unavailable, 1);

    // No route is registered for this path, so a 503 instead of a 404 also shows that the fault
    // wins over routing.
    EXPECT_EQ(client->Get("/api/v1/other")->status, 503) << "the 401s are for another path";
    EXPECT_EQ(client->Get("/api/v1/ping")->status, 401);
    EXPECT_EQ(client->Get("/api/v1/ping")->status, 401);
    EXPECT_EQ(client->Get("/api/v1/ping")->status, 200);

    // This 503 carries a readable JSON envelope whose status is false, so a client can be tested
    // on the body as well as on the code.
    server.control().failNext(server::Fault::UnavailableEnvelope, 1);
    auto unavailable = client->Get("/api/v1/ping");
    EXPECT_EQ(unavailable->status, 503);
    EXPECT_EQ(json(unavailable)["status"], false);

    // The status says 200 but the body doesn't parse, which catches a client that trusts the
    // status alone.
    server.control().failNext(server::Fault::Malformed, 1);
    auto malformed = client->Get("/api/v1/ping");
    EXPECT_EQ(malformed->status, 200);
    EXPECT_FALSE(dict::parse(malformed->body));

    // The empty path matches any request, and the request is still answered normally, just late.
    server.control().failNext(server::Fault::Slow, 1, "", 300ms);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client->Get("/api/v1/ping")->status, 200);
    // Only a lower bound is checked, so a busy machine can't fail the test by being slower still.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
}

TEST_F(StandInServerTest, theControlEndpointSteersTheServerOverHttp)
{
    auto setMaintenance = client->Post("/__control/maintenance",
                                      R"({"on": true, "title": "Upgrade", "message": "Back at 6"})", "application/json");
    ASSERT_EQ(setMaintenance->status, 200);
    // Reads the change back twice, in process here and over HTTP below, so both views must reflect
    // the one POST.
    auto root = server.control().realtimeRoot();
    EXPECT_EQ(root["is_under_maintenance_iOS"], true);
    EXPECT_EQ(root["under_maintenance_title"], "Upgrade");
    EXPECT_EQ(json(client->Get("/__control/realtime"))["under_maintenance_message"], "Back at 6");

    server.router().add("GET", "/api/v1/ping", [](server::Request const&) { return server::success(Dict::object()); });
    // This control request is a form while the maintenance one was JSON; the control endpoint has
    // to read both. With count=1 the first ping fails and the second gets through.
    ASSERT_EQ(client->Post("/__control/fail", "fault=503&count=1", "application/x-www-form-urlencoded")->status, 200);
    EXPECT_EQ(client->Get("/api/v1/ping")->status, 503);
    EXPECT_EQ(client->Get("/api/v1/ping")->status, 200);

    auto issued = signIn();
    // The signed-in token was valid until this call, so the 401 that follows is the effect of
    // expiring it over HTTP.
    ASSERT_EQ(client->Post("/__control/tokens/expire", "", "text/plain")->status, 200);
    EXPECT_EQ(profile(issued.accessToken)->status, 401);

    EXPECT_EQ(json(client->Get("/__control/otp"))["otp"], "123456");

    ASSERT_EQ(client->Post("/__control/lock", R"({"userId": "demo.investor"})", "application/json")->status, 200);
    EXPECT_TRUE(server.users().find("demo.investor")->locked);
    // A user the store doesn't know is reported as 404, so a mistyped id in a test script doesn't
    // pass for a lock.
    EXPECT_EQ(client->Post("/__control/lock", R"({"userId": "nobody"})", "application/json")->status, 404);
}

TEST_F(StandInServerTest, theLogMasksSecretsAndSkipsControlRequests)
{
    auto issued = signIn();
    // Echoes the PIN as the handler received it, to show that masking touches the logged copy and
    // not the request being served.
    server.router().add("POST", "/api/v1/user/save", [](server::Request const& request) {
        return server::success(Dict { { "gotPin", request.param("pin").value_or("") } });
    });
    // Puts secrets in three places, the query, a header and the JSON body, each next to a harmless
    // part that must stay readable: folio, the scheme "bearer" and userId.
    auto saved = client->Post("/api/v1/user/save?otp=654321&folio=12", { { "Authorization", "bearer " + issued.accessToken } },
                             R"({"pin": "4321", "userId": "asha"})", "application/json");
    EXPECT_EQ(json(saved)["data"]["gotPin"], "4321") << "the handler sees the real value";
    // The second logged request hides its secrets in a form body and a Basic header, which take
    // other masking paths than JSON and bearer.
    token({ { "grant_type", "refresh_token" }, { "refresh_token", issued.refreshToken } });
    client->Get("/__control/requests");

    auto log = server.control().requests();
    // Three requests were sent, but the one to /__control/requests is left out, so reading the log
    // doesn't fill it.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].path, "/api/v1/user/save");
    EXPECT_EQ(log[0].header("Authorization"), "bearer ***");
    EXPECT_EQ(log[0].query, (std::vector<std::pair<std::string, std::string>> { { "otp", "***" }, { "folio", "12" } }));
    EXPECT_EQ(log[0].body, R"({"pin":"***","userId":"asha"})");
    EXPECT_EQ(log[1].header("Authorization"), "Basic ***");
    EXPECT_EQ(log[1].body, "grant_type=refresh_token&refresh_token=***");

    auto overHttp = json(client->Get("/__control/requests"));
    EXPECT_EQ(overHttp["requests"].size(), 2u);
    // Searches the whole dump rather than known fields, so a secret that leaked anywhere in the
    // log is caught.
    EXPECT_EQ(overHttp.dump().find(issued.accessToken), std::string::npos);
    // "4321" is also the tail of the one-time code 654321, so this single search covers both the
    // PIN and the code.
    EXPECT_EQ(overHttp.dump().find("4321"), std::string::npos);
}

// A form is held to 8 KB whatever the case its type is written in, and any body to 8 MB: the
// refusal names the limit that refused it. A form within the limit is read in any case too.
TEST_F(StandInServerTest, aBodyTooLargeIsRefusedNamingItsLimit)
{
    // Reports the length of the parsed value, which proves that a form was decoded whatever the
    // case of its type, without sending the value back.
    server.router().add("POST", "/api/v1/echo", [](server::Request const& request) {
        return server::success(Dict { { "emailLength", request.param("email").value_or("").size() } });
    });
    // 6 + 10,000 + 14 = 10,020 bytes, over the 8,192 of a form but far below the 8 MB for any
    // body. The forms that must pass are 8,006 bytes long.
    std::string const email = "email=" + std::string(10'000, 'a') + "%40example.com";
    struct Case {
        char const* why;
        std::string body;
        char const* type;
        int status;
        char const* message;
        // Stays 0 in the refused rows, where the message is compared instead.
        size_t emailLength = 0;
    };
    Case const cases[] = {
        { "a form of 10,000 characters", email, "application/x-www-form-urlencoded", 413, "The request is larger than 8 KB." },
        { "the same form, its type in capitals", email, "APPLICATION/X-WWW-FORM-URLENCODED", 413, "The request is larger than 8 KB." },
        { "the same form, its type in mixed case with a charset", email, "Application/X-WWW-Form-UrlEncoded; charset=UTF-8", 413,
            "The request is larger than 8 KB." },
        { "a form within 8 KB", "email=" + std::string(8'000, 'a'), "application/x-www-form-urlencoded", 200, "", 8'000 },
        { "a form within 8 KB, its type in capitals", "email=" + std::string(8'000, 'a'), "APPLICATION/X-WWW-FORM-URLENCODED", 200, "", 8'000 },
        { "JSON of the same size", R"({"email":")" + std::string(10'000, 'a') + R"("})", "application/json", 200, "", 10'000 },
        { "a form over 8 MB", "email=" + std::string(9 * 1024 * 1024, 'a'), "application/x-www-form-urlencoded", 413,
          "The request is larger than 8 MB." },
    };
    // The JSON row is over 8 KB too and still passes, so the small limit applies to forms alone.
    // The 9 MB form breaks both limits and must be answered with the 8 MB one.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto answer = client->Post("/api/v1/echo", c.body, c.type);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
        if (c.status != 200)
            EXPECT_EQ(json(answer)["message"], c.message);
        else
            EXPECT_EQ(json(answer)["data"]["emailLength"], c.emailLength);
    }
}

// Any client may send these before signing in: the log and the routes must neither recurse
// through them nor copy them.
TEST_F(StandInServerTest, aDeeplyNestedBodyGetsAnAnswerAndTheServerServesOn)
{
    // Deep enough that one stack frame per level would be likely to overflow a thread's stack. The
    // bodies come to 200,000 bytes for the array and 600,001 for the object, both under the 8 MB
    // limit, so size is not what stops them.
    constexpr int depth = 100'000;
    std::string array(depth, '[');
    array += std::string(depth, ']');
    std::string object;
    for (int level = 0; level < depth; ++level)
        object += "{\"a\":";
    object += "1" + std::string(depth, '}');
    auto issued = signIn();
    httplib::Headers const bearer { { "Authorization", "bearer " + issued.accessToken } };
    for (auto const* body : { &array, &object }) {
        // One path has no route, the other belongs to the data API, so both the fallback and a
        // path with parameters to read meet the nested body.
        for (auto const& path : { std::string("/api/v1/no/such/route"), server.paths().data("/transaction/redemption/save") }) {
            SCOPED_TRACE(path);
            auto answer = client->Post(path, bearer, *body, "application/json");
            ASSERT_TRUE(answer) << "the server answers";
            // The envelope must not claim success; which refusal it is, the test leaves open.
            EXPECT_NE(json(answer)["status"], true);
        }
    }
    EXPECT_EQ(profile(issued.accessToken)->status, 200) << "and still serves";
    auto logged = json(client->Get("/__control/requests"));
    // Two bodies times two paths make four requests, and the profile check is the fifth; the
    // control request isn't counted.
    ASSERT_EQ(logged["requests"].size(), 5u);
    // The body is logged by its size alone, here "<body of 200000 bytes>", with none of its
    // content.
    EXPECT_EQ(logged["requests"][0]["body"], "<body of " + std::to_string(array.size()) + " bytes>");
}

TEST_F(StandInServerTest, theLogKeepsTheLatestRequestsWithTheirBodiesCut)
{
    // Recorded directly through control(), without sockets, so going past the log's limit stays
    // quick. One object is reused and gets a new path each time.
    server::Request request;
    request.method = "POST";
    request.headers = { { "Content-Type", "text/plain" } };
    request.body = std::string(3 * server::maxLoggedBodyBytes, 'x');
    // Indexes run from 0 to maxLoggedRequests + 99. The 100 oldest fall out, which leaves index
    // 100 at the front and the last one at the back.
    for (size_t index = 0; index < server::maxLoggedRequests + 100; ++index) {
        request.path = "/api/v1/r/" + std::to_string(index);
        server.control().record(request);
    }
    auto log = server.control().requests();
    ASSERT_EQ(log.size(), server::maxLoggedRequests);
    EXPECT_EQ(log.front().path, "/api/v1/r/100");
    EXPECT_EQ(log.back().path, "/api/v1/r/" + std::to_string(server::maxLoggedRequests + 99));
    // The note after the cut gives the size of the whole body, three times the limit, not of the
    // part that was kept.
    EXPECT_EQ(log.back().body, std::string(server::maxLoggedBodyBytes, 'x') + "... <" + std::to_string(request.body.size()) + " bytes>");

    // A cut never splits a character, so the log stays printable.
    request.body = "a" + std::string(server::maxLoggedBodyBytes, '\xC3');
    // Odd indexes keep the lead byte \xC3 and even ones get \xA9, so every "é" starts at an odd
    // index. With an even limit, a cut at the limit would fall between the two bytes of a
    // character.
    for (size_t index = 2; index < request.body.size(); index += 2)
        request.body[index] = '\xA9'; // "é"s after the "a"
    server.control().record(request);
    auto cut = server.control().requests().back().body;
    // The cut steps back one byte, to maxLoggedBodyBytes - 1, and the "... " note follows
    // directly, with no half character between them.
    EXPECT_EQ(cut.substr(0, server::maxLoggedBodyBytes - 1), request.body.substr(0, server::maxLoggedBodyBytes - 1));
    EXPECT_EQ(cut.substr(server::maxLoggedBodyBytes - 1, 4), "... ");
    EXPECT_EQ(json(client->Get("/__control/requests"))["requests"].size(), server::maxLoggedRequests);
}

TEST_F(StandInServerTest, aGetWithABodyIsReadAndTheConnectionServesTheNextRequest)
{
    // Sends back the method and the parameters it was given, so the replies show whether the JSON
    // body of a GET was parsed.
    server.router().add("GET", "/api/v1/echo", [](server::Request const& request) {
        return Response::json(200, Dict { { "method", request.method }, { "params", request.params } });
    });
    // Two requests on one connection, the first a GET with a JSON body, as a raw client sends them.
    int fd = test::connectToLoopback(server.port());
    ASSERT_GE(fd, 0);
    std::string const body = R"({"folio":"12/3"})";
    // Both requests go out in one send. If the server left the first body of 16 bytes unread, it
    // would take those bytes for the start of the second request. The second asks for the
    // connection to be closed, which is what ends the read loop below.
    std::string requests = "GET /api/v1/echo HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: "
        + std::to_string(body.size()) + "\r\n\r\n" + body + "GET /api/v1/echo?units=5 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    ASSERT_EQ(::send(fd, requests.data(), requests.size(), 0), static_cast<ssize_t>(requests.size()));
    std::string replies;
    char chunk[4096];
    // Reads until the server closes, since both replies come back to back and may be split across
    // reads anywhere.
    for (ssize_t n; (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0;)
        replies.append(chunk, static_cast<size_t>(n));
    ::close(fd);

    EXPECT_NE(replies.find(R"({"method":"GET","params":{"folio":"12/3"}})"), std::string::npos) << replies;
    EXPECT_NE(replies.find(R"({"method":"GET","params":{"units":"5"}})"), std::string::npos) << replies;
    // Neither the reply nor the log may show this header: a client and a test should see the
    // request as it was sent.
    EXPECT_EQ(replies.find("X-Original-Method"), std::string::npos);
    EXPECT_FALSE(server.control().requests().front().header("X-Original-Method"));
}

TEST_F(StandInServerTest, aRequestHeadHasOneDeadlineForAllOfIt)
{
    // Connects with a receive time-out of 100 ms, so closed() can be asked over and over without
    // blocking the loop.
    auto connect = [this] {
        int fd = test::connectToLoopback(server.port());
        EXPECT_GE(fd, 0);
        timeval slice { 0, 100'000 };
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &slice, sizeof slice);
        return fd;
    };
    // 2 KB of lines that never end a head: each line used to be answered 400 and the rest
    // waited on for a whole read time-out, about a minute in all. And a head sent a line at a
    // time, each within the read time-out.
    std::string garbage;
    // Each line is 22 bytes, so 94 of them, 2,068 bytes, go out, none of which is a request line.
    while (garbage.size() < 2048)
        garbage += "\x16\x03 not a request line\n";
    int flood = connect();
    int trickle = connect();
    ASSERT_EQ(::send(flood, garbage.data(), garbage.size(), MSG_NOSIGNAL), static_cast<ssize_t>(garbage.size()));
    std::string const head = "GET /api/v1/ping HTTP/1.1\r\n";
    ::send(trickle, head.data(), head.size(), MSG_NOSIGNAL);

    // Zero is an orderly close, and an error other than the time-out, such as a reset, counts as
    // closed too. A time-out or received data means the connection is still open.
    auto closed = [](int fd) {
        char chunk[4096];
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    };
    auto start = std::chrono::steady_clock::now();
    bool floodClosed = false;
    bool trickleClosed = false;
    // Every round takes at most about 0.2 s, so the trickle sends each line well within a 5 s read
    // time-out, and a deadline restarted per line would never strike. The 15 s cap ends the loop
    // if the server never closes.
    for (int line = 0; !(floodClosed && trickleClosed) && std::chrono::steady_clock::now() - start < 15s; ++line) {
        floodClosed = floodClosed || closed(flood);
        if (!trickleClosed) {
            // The server may have closed by now. MSG_NOSIGNAL turns a write to a closed socket
            // into an error, where SIGPIPE would kill the test process.
            std::string const header = "X-Line-" + std::to_string(line) + ": 1\r\n";
            ::send(trickle, header.data(), header.size(), MSG_NOSIGNAL);
            trickleClosed = closed(trickle);
        }
    }
    auto took = std::chrono::steady_clock::now() - start;
    ::close(flood);
    ::close(trickle);
    EXPECT_TRUE(floodClosed);
    EXPECT_TRUE(trickleClosed);
    // The 3 s above the read time-out leave room for polling and a slow machine, yet stay below
    // two time-outs in a row.
    EXPECT_LT(took, 8s) << "the read time-out (5 s) for the whole head, not per piece";
    // No ping route is registered in this test, so 404 is the normal answer and shows that the
    // worker threads are free again.
    EXPECT_EQ(client->Get("/api/v1/ping")->status, 404) << "the server still answers";
}

// The keep-alive closes a connection idle between requests, not one whose first request is slow
// to come: a client that has just connected has the read time-out for it.
TEST(StandInServerKeepAlive, timesTheIdlingAfterAReplyNotBeforeTheFirstRequest)
{
    // A keep-alive far shorter than the sleeps below makes the difference visible in about a
    // second.
    server::StandInServer server(test::onTheTestDay({ .https = false, .keepAliveTimeout = 200ms }));
    server.start();
    int fd = test::connectToLoopback(server.port());
    ASSERT_GE(fd, 0);
    // Bounds the final read: if the server kept the connection open, recv would fail after 3 s
    // with -1, and the check for 0 would catch it.
    timeval wait { 3, 0 };
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    // Returns whatever the first read yields, which is enough for the status line, or an empty
    // string if sending or reading failed. It doesn't wait for the whole reply.
    auto ping = [fd] {
        std::string const request = "GET /api/v1/ping HTTP/1.1\r\nHost: x\r\n\r\n";
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
            return std::string();
        char chunk[4096];
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        return n > 0 ? std::string(chunk, static_cast<size_t>(n)) : std::string();
    };

    // 600 ms without a byte is three times the keep-alive. If that timer ran from the connect, the
    // connection would be gone before the ping.
    std::this_thread::sleep_for(600ms);
    EXPECT_TRUE(ping().starts_with("HTTP/1.1 404")) << "a first request after three keep-alives is answered";
    std::this_thread::sleep_for(600ms);
    char rest[4096];
    ssize_t n;
    while ((n = ::recv(fd, rest, sizeof rest, 0)) > 0) { } // the reply's body, written apart
    // Zero means that the server closed the connection; -1 would mean that the read timed out with
    // it still open.
    EXPECT_EQ(n, 0) << "idle after the reply, the connection is closed";
    ::close(fd);
}

TEST(StandInServerHttps, servesWithTheCertificateItKeepsInItsDataFolder)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder; clearing it
    // first makes the server create its key and certificate anew.
    auto folder = fs::temp_directory_path() / ("plenwick-server-test-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    std::string firstDer;
    {
        // The inner scope destroys this server before the second one opens the same folder, as in
        // a real restart.
        server::StandInServer server(test::onTheTestDay({ .dataDir = folder.string() }));
        server.start();
        httplib::SSLClient client("localhost", server.port());
        // The client trusts the server's own certificate file, so the handshake passes with
        // verification on and the certificate really is the one served.
        client.set_ca_cert_path(server.certificatePemPath().c_str());
        client.enable_server_certificate_verification(true);
        auto result = client.Get("/__control/otp");
        ASSERT_TRUE(result) << httplib::to_string(result.error());
        EXPECT_EQ(result->status, 200);
        std::ifstream der(server.certificateDerPath(), std::ios::binary);
        firstDer.assign(std::istreambuf_iterator<char>(der), {});
        EXPECT_EQ(server.certificateDerPath(), (folder / "plenwick-server.cer").string());
    }
    struct stat key {};
    ASSERT_EQ(stat((folder / "server-key.pem").c_str(), &key), 0);
    // The mask drops the file type bits and leaves the permissions: the private key may be read
    // and written by its owner alone.
    EXPECT_EQ(key.st_mode & 0777, 0600u);

    // Not started: the certificate must be in place as soon as the server is constructed. It is
    // compared byte for byte with the first one, since a client that pinned that would refuse a
    // new one.
    server::StandInServer restarted(test::onTheTestDay({ .dataDir = folder.string() }));
    std::ifstream der(restarted.certificateDerPath(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(der), {}), firstDer) << "the pinned certificate stays";
    fs::remove_all(folder);
}
