// Token refresh: several 401s wait for one refresh, then go again with the new token; a failed
// refresh signs the investor out; one that meets an outage keeps the sign-in.
#include "app/Modules/BaseDataController/OAuthHandler.h"

#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/NavigationController/View/LoginNavigationController.h"
#include "platform/json/Dict.h"
#include "platform/services/SideMenuController.h"
#include "platform/store/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Testing.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "tests/support/Recorder.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/SignInTestSupport.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <optional>

using namespace plenwick;
using test::dataUrl;

namespace {

// Looked up on screen and also compared with the whole overlay list, so it must match the app's
// toast letter for letter.
std::string const expiredMessage = "Your session has expired. Please login to continue.";

// Goes by the ending of the URL alone, so host and path prefix play no part. It is handed as it
// stands to any_of and count_if.
bool isTokenRequest(net::FakeTransport::Recorded const& request)
{
    return request.url.ends_with("/oauth/token");
}

// What the signed-out screens ask for themselves: their pictures and the update check.
bool isSignedOutScreenRequest(net::FakeTransport::Recorded const& request)
{
    // The request counts after a sign-out are exact, and they hold only with these two paths left
    // out.
    return request.url.ends_with("/carousel/images") || request.url.ends_with("/mobile/config/details");
}

// Each test starts signed in with access token "OLD" and refresh token "R1" on a clock that moves
// only when told. The usual order is serve(), request(), awaitRefresh(), then a clock advance that
// lets the refresh reply arrive, then runUntil() for the outcome. Advancing before awaitRefresh()
// would move time on before the refresh is known to be out.
class OAuthHandlerTest : public ::testing::Test {
protected:
    OAuthHandlerTest()
    {
        ZORVUserDefault::saveOnBoardingState();
        // Starting from "sessionActive" gives the later checks their meaning: "loggedOut" then
        // shows a sign-out, and an unchanged value shows that the sign-in was kept.
        ZORVUserDefault::saveAppState("sessionActive");
        // The tests build their UI driver on this window by dereferencing the pointer, so it has
        // to be set here.
        shell.delegate->window = std::make_shared<ui::Window>();
        shell.delegate->window->makeKeyAndVisible();
        shell.signIn("OLD", "R1");
    }

    /// The server: data requests need "bearer NEW"; the refresh answers after a second.
    void serve(net::FakeReply refreshReply)
    {
        // The parameter is a copy, so the delay stays out of the caller's reply, which the tables
        // of cases hold as const. The second keeps the refresh open long enough for several
        // requests to gather behind it.
        refreshReply.delay = 1;
        shell.handler = [refreshReply](net::FakeTransport::Recorded const& request) {
            // Tested before the bearer check, because the refresh carries the client's Basic
            // credential and would otherwise be answered 401 itself.
            if (isTokenRequest(request))
                return refreshReply;
            if (isSignedOutScreenRequest(request))
                return net::FakeReply::json(R"({"status":true,"message":"ok","data":{}})");
            // A request with no Authorization header compares unequal too, so it also gets the
            // 401.
            if (request.headers.value("Authorization") != "bearer NEW")
                return net::FakeReply::json(R"({"error":"invalid_token"})", 401);
            // The body repeats the URL that was asked for, so each endpoint's reply differs.
            return net::FakeReply::json(R"({"status":true,"message":"ok","data":{"url":")" + request.url + R"("}})");
        };
    }

    // The headers are gathered at the moment of the call, so a request made before the refresh
    // goes out with "bearer OLD" and has to meet the 401.
    rx::Observable<DataReply> request(EndPointUrl endPoint)
    {
        return pipeline.dataRequest(RequestMethod::get, dataUrl(endPoint), std::nullopt, RequestEncoding::URLEncoding,
            pipeline.headerParams());
    }

    /// Waits until `count` requests wait for the refresh, which has been sent.
    void awaitRefresh(size_t count)
    {
        // Both conditions are needed: the waiting count alone does not show that the refresh has
        // reached the transport. The handler is tested for null first because polling can begin
        // before there is one. A failed assertion ends this helper only, and the calling test runs
        // on.
        ASSERT_TRUE(shell.runUntil([&] {
            auto* handler = shell.oAuthHandler();
            auto sent = shell.requests();
            return handler && handler->waitingCount() == count
                && std::any_of(sent.begin(), sent.end(), isTokenRequest);
        }));
    }

    /// Requests sent so far, the signed-out screens' own left out.
    size_t pipelineRequests() const
    {
        // Kept in one local so that both iterators belong to the same list.
        auto sent = shell.requests();
        return static_cast<size_t>(std::count_if(sent.begin(), sent.end(), [](auto const& request) { return !isSignedOutScreenRequest(request); }));
    }

    // Declared before the pipeline, so the shell is built first and torn down last.
    test::AppShellEnvironment shell;
    BaseDataController pipeline;
};

// Three requests are answered 401 at once and held, one refresh goes out, and its reply releases
// all three. The sent list grows from 4 entries to 7, then a second expiry shows that the handler
// is ready for another round.
TEST_F(OAuthHandlerTest, requestsAnswered401TogetherShareOneRefreshAndGoAgainInOrderWithTheNewToken)
{
    serve(net::FakeReply::json(R"({"access_token":"NEW","refresh_token":"R2","token_type":"bearer","expires_in":300})"));
    Recorder<DataReply> first(request(EndPointUrl::folioList));
    Recorder<DataReply> second(request(EndPointUrl::portfolio));
    Recorder<DataReply> third(request(EndPointUrl::notifications));
    awaitRefresh(3);

    auto sent = shell.requests();
    // Has to stop the test on failure, since the fourth entry is read right below.
    ASSERT_EQ(sent.size(), 4u) << "three requests and one refresh";
    auto const& refresh = sent[3];
    EXPECT_EQ(refresh.method, "POST");
    EXPECT_EQ(refresh.url, "https://localhost:8443/auth/v1/oauth/token");
    EXPECT_EQ(refresh.body, "grant_type=refresh_token&refresh_token=R1");
    // The refresh identifies the client, not the investor: the expired bearer token is not sent
    // with it.
    EXPECT_EQ(refresh.headers.value("Authorization"), "Basic " + ZORVUserDefault::clientCredential());
    // The stored type is switched for the length of the refresh. A refresh that meets an outage
    // must therefore put "bearer" back, which the outage test checks.
    EXPECT_EQ(ZORVUserDefault::getTokenType(), "Basic") << "the client credential while the refresh runs";
    // A held request gives its caller nothing yet: the 401 is not passed on as a reply.
    EXPECT_TRUE(first.values().empty());

    shell.clock.advance(1);
    ASSERT_TRUE(shell.runUntil([&] { return first.completed() && second.completed() && third.completed(); }));

    sent = shell.requests();
    // Four requests before plus three sent again make seven, so the repeats sit at indexes 4 to 6.
    ASSERT_EQ(sent.size(), 7u);
    std::vector<std::string> replayed;
    for (size_t index = 4; index < sent.size(); ++index) {
        replayed.push_back(sent[index].url);
        EXPECT_EQ(sent[index].headers.value("Authorization"), "bearer NEW");
    }
    // The three 401s carry no delay, so they arrive in the order the requests were made.
    EXPECT_EQ(replayed, (std::vector<std::string> { dataUrl(EndPointUrl::folioList), dataUrl(EndPointUrl::portfolio),
                            dataUrl(EndPointUrl::notifications) }))
        << "in the order the 401s arrived";
    for (auto* recorder : { &first, &second, &third }) {
        ASSERT_EQ(recorder->values().size(), 1u);
        EXPECT_TRUE(recorder->values().front().success);
    }
    // Both tokens are replaced. The next refresh has to use "R2", as the server hands out a new
    // refresh token each time.
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), "NEW");
    EXPECT_EQ(ZORVUserDefault::refreshToken(), "R2");
    EXPECT_FALSE(shell.oAuthHandler()->isRefreshing());
    EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");

    // A later 401 in the same sign-in starts a refresh of its own.
    shell.handler = [](net::FakeTransport::Recorded const& request) {
        // This server refuses "NEW", so the sign-in that has just been refreshed meets a 401
        // again. None of its replies has a delay, so the clock need not move.
        if (isTokenRequest(request))
            return net::FakeReply::json(R"({"access_token":"NEWER","refresh_token":"R3","token_type":"bearer"})");
        if (request.headers.value("Authorization") != "bearer NEWER")
            return net::FakeReply::json("{}", 401);
        return net::FakeReply::json(R"({"status":true,"message":"again"})");
    };
    Recorder<DataReply> later(request(EndPointUrl::folioList));
    ASSERT_TRUE(shell.runUntil([&] { return later.completed(); }));
    // The reply has no "data", which gives an empty third field.
    EXPECT_EQ(later.values(), (std::vector<DataReply> { { true, "again", std::nullopt } }));
    EXPECT_EQ(ZORVUserDefault::refreshToken(), "R3");
}

// At second 0 both requests leave with the old token and only the folio list is answered, with a
// 401 that starts the refresh. At second 1 the refresh ends and the folio list goes again. At
// second 2 the profile's 401 arrives for a token that has already been replaced, so the request is
// repeated without another refresh.
TEST_F(OAuthHandlerTest, a401ThatArrivesAfterTheRefreshIsSentAgainAtOnceWithTheNewTokenAndRefreshesNothing)
{
    serve(net::FakeReply::json(R"({"access_token":"NEW","refresh_token":"R2","token_type":"bearer"})"));
    // The wrapper needs a copy of the old handler: calling shell.handler from inside it would call
    // the wrapper itself without end.
    auto prompt = shell.handler;
    // The profile's 401 takes two seconds: the refresh (one second) is done by then.
    shell.handler = [prompt](net::FakeTransport::Recorded const& request) {
        auto reply = prompt(request);
        // Only the 401 is delayed. The repeated request is answered at once, so it completes at
        // second 2 without a further advance.
        if (request.url == dataUrl(EndPointUrl::userProfile) && reply.status == 401)
            reply.delay = 2;
        return reply;
    };
    Recorder<DataReply> early(request(EndPointUrl::folioList));
    Recorder<DataReply> late(request(EndPointUrl::userProfile));
    // One and not two, because the profile's 401 is still under way.
    awaitRefresh(1);
    shell.clock.advance(1);
    ASSERT_TRUE(shell.runUntil([&] { return early.completed(); }));
    EXPECT_FALSE(late.completed());

    shell.clock.advance(1);
    ASSERT_TRUE(shell.runUntil([&] { return late.completed(); }));
    auto sent = shell.requests();
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), isTokenRequest), 1) << "one refresh for the one expiry";
    ASSERT_EQ(sent.size(), 5u) << "two requests, the refresh, each request again";
    EXPECT_EQ(sent.back().url, dataUrl(EndPointUrl::userProfile));
    EXPECT_EQ(sent.back().headers.value("Authorization"), "bearer NEW");
    ASSERT_EQ(late.values().size(), 1u);
    EXPECT_TRUE(late.values().front().success);
    EXPECT_EQ(ZORVUserDefault::refreshToken(), "R2");
}

// Two cases are refused by status, and two are answered normally but with a body that cannot be
// used. An access token without a refresh token counts as a failure as well, so "NEW" is not kept.
TEST_F(OAuthHandlerTest, aFailedRefreshEndsTheWaitingRequestsWithoutAReplyAndSignsOutWithAToast)
{
    struct Case {
        char const* why;
        net::FakeReply refreshReply;
    };
    Case const cases[] = {
        { "refresh token refused", net::FakeReply::json(R"({"error":"invalid_grant"})", 400) },
        { "refresh answered 401", net::FakeReply::json(R"({"error":"unauthorized"})", 401) },
        { "reply without a refresh token", net::FakeReply::json(R"({"access_token":"NEW","token_type":"bearer"})") },
        { "reply that is no object", net::FakeReply::json("[]") },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // The case before ended signed out, so the state and the tokens are set up again for each
        // one.
        ZORVUserDefault::saveAppState("sessionActive");
        shell.signIn("OLD", "R1");
        serve(c.refreshReply);
        // The transport's list keeps growing over the cases, so each case counts from its own
        // start. The 4 added below are three requests and one refresh.
        auto sentBefore = pipelineRequests();
        Recorder<DataReply> first(request(EndPointUrl::folioList));
        Recorder<DataReply> second(request(EndPointUrl::portfolio));
        Recorder<DataReply> third(request(EndPointUrl::notifications));
        awaitRefresh(3);
        // Taken while the refresh still runs, to be compared with what stands there after the
        // sign-out.
        auto oldDrawer = shell.delegate->drawerController;
        auto oldSession = shell.delegate->sessionManager;

        shell.clock.advance(1);
        ui::testing::Driver driver(*shell.delegate->window);
        ASSERT_TRUE(shell.runUntil([&] { return driver.isTextShown(expiredMessage); }));

        EXPECT_EQ(pipelineRequests(), sentBefore + 4) << "nothing is sent again";
        // Waited for separately from the toast, so the test does not depend on which of the two
        // comes first. Completing without a value lets the callers end without handling a reply.
        ASSERT_TRUE(shell.runUntil([&] { return first.completed() && second.completed() && third.completed(); }))
            << "nothing waits forever";
        for (auto* recorder : { &first, &second, &third })
            EXPECT_TRUE(recorder->values().empty()) << "no reply reaches the screens";
        EXPECT_EQ(ZORVUserDefault::getAppState(), "loggedOut");
        EXPECT_EQ(ZORVUserDefault::getTokenType(), "Basic");
        // Signed out means that the client credential stands in the access token's place, under
        // type "Basic" and with an empty refresh token.
        EXPECT_EQ(ZORVUserDefault::getAccessToken(), ZORVUserDefault::clientCredential());
        EXPECT_EQ(ZORVUserDefault::refreshToken(), "");
        EXPECT_NE(shell.delegate->sessionManager, oldSession) << "dropped: the login screen's requests build a fresh one";
        ASSERT_NE(shell.delegate->drawerController, nullptr);
        EXPECT_NE(shell.delegate->drawerController, oldDrawer);
        EXPECT_NE(dynamic_cast<LoginNavigationController*>(shell.delegate->drawerController->mainViewController()), nullptr);

        // The list is compared whole: three failed requests give one toast, not three.
        EXPECT_EQ(driver.overlayTexts(), (std::vector<std::string> { expiredMessage }));
        // 2.4 s and then 0.1 s more bracket the end of the toast at 2.5 s from both sides.
        driver.advance(2.4);
        EXPECT_TRUE(driver.isTextShown(expiredMessage));
        driver.advance(0.1);
        EXPECT_FALSE(driver.isTextShown(expiredMessage)) << "shown for 2.5 s";
        EXPECT_FALSE(services::ProgressHUD::isVisible());
    }
}

// Unlike a refusal, an outage says nothing about whether the refresh token is still good. The
// waiting requests therefore fail with a reply, "OLD" and "R1" are put back, and the next 401
// tries "R1" again.
TEST_F(OAuthHandlerTest, aRefreshThatMeetsAnOutageKeepsTheSignInAndTheNextRequestRefreshesAgain)
{
    struct Case {
        char const* why;
        net::FakeReply refreshReply;
        bool saysMaintenance;
    };
    // A 503 brings up the maintenance alert with or without a body; a timeout or a failed
    // connection brings up none.
    Case const cases[] = {
        { "503 without a body", net::FakeReply::json("", 503), true },
        { "503 with a failed envelope", net::FakeReply::json(R"({"status":false,"message":"Down"})", 503), true },
        { "no reply in time", net::FakeReply::failure(net::Error::Kind::TimedOut), false },
        { "server not reachable", net::FakeReply::failure(net::Error::Kind::CannotConnect), false },
    };
    // A plain root screen that the test holds itself: finding the same object at the end shows
    // that no login screen took its place.
    auto screen = std::make_shared<ui::ViewController>();
    shell.delegate->window->setRootViewController(screen);
    ui::testing::Driver driver(*shell.delegate->window);
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // The case before ended with "NEW" and "R2", so the expired pair is stored again.
        shell.signIn("OLD", "R1");
        serve(c.refreshReply);
        Recorder<DataReply> first(request(EndPointUrl::folioList));
        Recorder<DataReply> second(request(EndPointUrl::portfolio));
        awaitRefresh(2);
        auto session = shell.delegate->sessionManager;
        // Taken after awaitRefresh(), so it already includes both requests and the refresh. An
        // equal count afterwards means that nothing more was sent.
        auto sentBefore = pipelineRequests();

        shell.clock.advance(1);
        ASSERT_TRUE(shell.runUntil([&] { return first.completed() && second.completed(); }));
        driver.settle();
        // Each waiting request gets one failed reply here, whereas a refused refresh completes
        // them with none.
        for (auto* recorder : { &first, &second })
            EXPECT_EQ(recorder->values(), (std::vector<DataReply> { { false, "Some error occurred, Please try again.", std::nullopt } }))
                << "the screens hear of the failure";
        EXPECT_EQ(pipelineRequests(), sentBefore) << "nothing sent again into the outage";
        EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");
        EXPECT_EQ(ZORVUserDefault::getTokenType(), "bearer") << "the sign-in's tokens are back";
        EXPECT_EQ(ZORVUserDefault::getAccessToken(), "OLD");
        EXPECT_EQ(ZORVUserDefault::refreshToken(), "R1");
        EXPECT_EQ(shell.delegate->sessionManager, session);
        EXPECT_EQ(shell.delegate->window->rootViewController(), screen.get());
        EXPECT_FALSE(driver.isTextShown(expiredMessage));
        EXPECT_FALSE(shell.oAuthHandler()->isRefreshing());
        // Checked in both directions, so an alert that should not be there fails the case too.
        ASSERT_EQ(driver.alert() != nullptr, c.saysMaintenance);
        if (c.saysMaintenance) {
            EXPECT_EQ(driver.alert()->title(), "Temporarily Down for Maintenance");
            // The alert has to be closed: left open, it would still be found in the next case,
            // which may expect none.
            ASSERT_TRUE(driver.tapAlertAction("OK"));
            driver.settle();
        }

        // The server is back: the first request refreshes the same sign-in and goes through.
        serve(net::FakeReply::json(R"({"access_token":"NEW","refresh_token":"R2","token_type":"bearer"})"));
        Recorder<DataReply> after(request(EndPointUrl::folioList));
        awaitRefresh(1);
        // The last request sent is the refresh, and its body shows that the restored "R1" is what
        // goes out.
        EXPECT_EQ(shell.requests().back().body, "grant_type=refresh_token&refresh_token=R1");
        shell.clock.advance(1);
        ASSERT_TRUE(shell.runUntil([&] { return after.completed(); }));
        ASSERT_EQ(after.values().size(), 1u);
        EXPECT_TRUE(after.values().front().success);
        EXPECT_EQ(ZORVUserDefault::getAccessToken(), "NEW");
        EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");
    }
}

// A refresh whose reply was lost after it went out may have been granted: the same grant goes again
// at once on a fresh connection (three repeats at most) while the requests wait, and only a
// refusal signs the investor out.
TEST_F(OAuthHandlerTest, aRefreshWhoseReplyWasLostIsRepeatedWhileTheRequestsWaitAndOnlyARefusalSignsOut)
{
    // The outcomes differ in what callers and storage see: refreshed gives a successful reply and
    // "R2", signedOut gives no reply and an empty refresh token, keptSignIn gives a failed reply
    // and "R1".
    enum class Outcome { refreshed, signedOut, keptSignIn };
    auto const lost = net::FakeReply::failure(net::Error::Kind::OutcomeUnknown);
    auto const granted = net::FakeReply::json(R"({"access_token":"NEW","refresh_token":"R2","token_type":"bearer"})");
    auto const refused = net::FakeReply::json(R"({"error":"invalid_grant"})", 400);
    struct Case {
        char const* what;
        std::vector<net::FakeReply> refreshReplies;
        Outcome outcome;
    };
    // The number of replies in a row is also the number of grants expected; the longest has four,
    // the first grant and three repeats. A CannotConnect that follows a lost reply is repeated,
    // while the same failure as the first answer ends the refresh in the outage test above.
    Case const cases[] = {
        { "lost once, then answered", { lost, granted }, Outcome::refreshed },
        { "lost, then no connection twice, then answered",
            { lost, net::FakeReply::failure(net::Error::Kind::CannotConnect), lost, granted }, Outcome::refreshed },
        { "lost, then refused", { lost, refused }, Outcome::signedOut },
        { "lost every time", { lost, lost, lost, lost }, Outcome::keptSignIn },
    };
    auto screen = std::make_shared<ui::ViewController>();
    shell.delegate->window->setRootViewController(screen);
    ui::testing::Driver driver(*shell.delegate->window);
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        ZORVUserDefault::saveAppState("sessionActive");
        shell.signIn("OLD", "R1");
        // Supplies the data replies. Its token reply is used only once the scripted ones run out,
        // so a grant too many would be answered and then show up as an extra body below.
        serve(granted);
        auto dataServer = shell.handler;
        // Held by a shared pointer so that the handler can take replies off the queue although its
        // call operator is const, and so that copies of the handler share one queue.
        auto replies = std::make_shared<std::deque<net::FakeReply>>(c.refreshReplies.begin(), c.refreshReplies.end());
        shell.handler = [dataServer, replies](net::FakeTransport::Recorded const& request) {
            if (!isTokenRequest(request) || replies->empty())
                return dataServer(request);
            auto reply = replies->front();
            replies->pop_front();
            // The second keeps each grant open while the loop below checks that the requests still
            // wait.
            reply.delay = 1;
            return reply;
        };
        // Marks where this case begins in the transport's list, which still holds the requests of
        // earlier cases.
        auto const sentBefore = shell.requests().size();
        auto sentSince = [&] {
            auto sent = shell.requests();
            return std::vector<net::FakeTransport::Recorded>(sent.begin() + std::ptrdiff_t(sentBefore), sent.end());
        };
        auto grantCount = [&] {
            auto sent = sentSince();
            return size_t(std::count_if(sent.begin(), sent.end(), isTokenRequest));
        };
        // Moves the clock on in short steps (the pauses between repeats) until `done`.
        auto advanceUntil = [&](auto done) {
            // At most 40 steps of 0.25 s, so 10 s of clock time. The condition is tested before
            // each step because the callers wait for an exact grant count, which one long advance
            // could run past.
            for (int step = 0; step < 40; ++step) {
                if (test::runMainQueueUntil(done, 0.01))
                    return true;
                shell.clock.advance(0.25);
            }
            return false;
        };

        Recorder<DataReply> first(request(EndPointUrl::folioList));
        Recorder<DataReply> second(request(EndPointUrl::portfolio));
        // Filled in during the loop, at the second grant. Every case scripts at least two replies,
        // so it holds a recorder by the time it is read.
        std::optional<Recorder<DataReply>> joining;
        for (size_t grant = 1; grant <= c.refreshReplies.size(); ++grant) {
            // Stops at each grant in turn, so the checks below run between one lost reply and the
            // next.
            ASSERT_TRUE(advanceUntil([&] { return grantCount() == grant; }));
            EXPECT_TRUE(shell.oAuthHandler()->isRefreshing());
            EXPECT_FALSE(first.completed() || second.completed()) << "the requests wait for the repeat";
            if (grant == 2) // a request made meanwhile joins them
                joining.emplace(request(EndPointUrl::notifications));
        }
        ASSERT_TRUE(advanceUntil([&] { return first.completed() && second.completed() && joining->completed(); }));
        driver.settle();

        std::vector<std::string> bodies;
        size_t freshConnections = 0;
        for (auto const& sent : sentSince()) {
            if (!isTokenRequest(sent))
                continue;
            bodies.push_back(sent.body);
            EXPECT_EQ(sent.headers.value("Authorization"), "Basic " + ZORVUserDefault::clientCredential());
            // Only the repeats are marked as fresh, so the limit on the timeout is not asked of
            // the first grant.
            if (sent.freshConnection) {
                ++freshConnections;
                EXPECT_LE(sent.timeout, 5) << "every repeat ends well inside the server's grace";
            }
        }
        EXPECT_EQ(bodies, std::vector<std::string>(c.refreshReplies.size(), "grant_type=refresh_token&refresh_token=R1"))
            << "the same grant each time, three repeats at most";
        // One less than the grants: four grants mean three fresh connections.
        EXPECT_EQ(freshConnections, c.refreshReplies.size() - 1) << "each repeat on a connection of its own";
        // The handler is tested for null here because a sign-out drops the session.
        EXPECT_FALSE(shell.oAuthHandler() && shell.oAuthHandler()->isRefreshing());
        // The request that joined at the second grant must end just like the two that started the
        // refresh.
        for (auto* recorder : { &first, &second, &*joining }) {
            switch (c.outcome) {
            case Outcome::refreshed:
                ASSERT_EQ(recorder->values().size(), 1u);
                EXPECT_TRUE(recorder->values().front().success);
                break;
            case Outcome::signedOut:
                EXPECT_TRUE(recorder->values().empty());
                break;
            case Outcome::keptSignIn:
                EXPECT_EQ(recorder->values(), (std::vector<DataReply> { { false, "Some error occurred, Please try again.", std::nullopt } }));
                break;
            }
        }
        EXPECT_EQ(ZORVUserDefault::getAppState(), c.outcome == Outcome::signedOut ? "loggedOut" : "sessionActive");
        EXPECT_EQ(driver.isTextShown(expiredMessage), c.outcome == Outcome::signedOut);
        EXPECT_EQ(ZORVUserDefault::refreshToken(),
            c.outcome == Outcome::refreshed ? "R2" : c.outcome == Outcome::signedOut ? "" : "R1");
        // Three seconds outlast the toast's 2.5, so its text cannot be found in the next case,
        // which may expect none.
        driver.advance(3); // the toast goes
        // The sign-out has put up the login screen, so the plain screen goes back before the next
        // case.
        if (c.outcome == Outcome::signedOut)
            shell.delegate->window->setRootViewController(screen);
    }
}

// An upload met by an expired token renews it once and goes once more; a server that refuses the
// renewed token too answers the upload, which starts no second refresh.
TEST_F(OAuthHandlerTest, anUploadAnswered401IsRefreshedOnceAndSentOnceMore)
{
    // acceptsNewToken sets what the server does with "bearer NEW"; uploaded is the one result that
    // the callback must then get.
    struct Case {
        char const* why;
        bool acceptsNewToken;
        bool uploaded;
    };
    Case const cases[] = {
        { "the renewed token is accepted", true, true },
        { "the renewed token is refused too", false, false },
    };
    auto image = ui::Image::filled({ 4, 4 }, ui::Color::gray());
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        shell.signIn("OLD", "R1");
        serve(net::FakeReply::json(R"({"access_token":"NEW","refresh_token":"R2","token_type":"bearer"})"));
        // The refresh is still granted but every other request is answered 401, so the upload sent
        // again meets a second 401.
        if (!c.acceptsNewToken) {
            auto tokens = shell.handler;
            shell.handler = [tokens](net::FakeTransport::Recorded const& request) {
                return isTokenRequest(request) ? tokens(request) : net::FakeReply::json(R"({"error":"invalid_token"})", 401);
            };
        }
        auto sentBefore = shell.requests().size();
        // One entry for each call of the callback, so an upload answered twice would be seen.
        std::vector<bool> calls;
        pipeline.uploadImageRequest(*image, dataUrl(EndPointUrl::updateProfileImage),
            [&](bool success, std::optional<Dict> const&, std::optional<net::Error> const&) { calls.push_back(success); });
        awaitRefresh(1);
        shell.clock.advance(1);
        ASSERT_TRUE(shell.runUntil([&] { return !calls.empty(); }));
        // Time runs on after the first answer, so that a second refresh or a late second answer
        // would have its chance to appear.
        shell.clock.advance(5);
        shell.clock.runUntilIdle();

        EXPECT_EQ(calls, std::vector<bool> { c.uploaded }) << "one answer";
        auto sent = shell.requests();
        std::vector<std::string> since;
        // Each request is cut down to "refresh" or to its Authorization value, so one comparison
        // checks the number, the order and the tokens together.
        for (auto index = sentBefore; index < sent.size(); ++index)
            since.push_back(isTokenRequest(sent[index]) ? "refresh" : sent[index].headers.value("Authorization").value_or(""));
        EXPECT_EQ(since, (std::vector<std::string> { "bearer OLD", "refresh", "bearer NEW" }));
        EXPECT_TRUE(sent.back().body.find("filename=\"image.jpeg\"") != std::string::npos) << "the same form again";
        // Holds in both cases: a renewed token that is refused fails the upload but does not sign
        // the investor out.
        EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");
    }
}

// The request leaves under the old session, the logout follows, and the 401 arrives a second later
// for a session that is gone.
TEST_F(OAuthHandlerTest, a401OfADiscardedSessionStartsNothingAndEndsItsRequestWithoutAReply)
{
    shell.handler = [](net::FakeTransport::Recorded const& request) {
        // The logout brings up screens that send requests of their own; a normal answer keeps the
        // pending request the only one that meets a 401.
        if (isSignedOutScreenRequest(request))
            return net::FakeReply::json(R"({"status":true,"message":"ok","data":{}})");
        auto unauthorized = net::FakeReply::json("{}", 401);
        unauthorized.delay = 1;
        return unauthorized;
    };
    Recorder<DataReply> pending(request(EndPointUrl::folioList));
    // Makes sure that the request has left before the logout, since otherwise the old session
    // would have nothing to answer for.
    ASSERT_EQ(shell.requests().size(), 1u);
    shell.delegate->logOutFromApp();
    shell.clock.advance(1);
    ASSERT_TRUE(shell.runUntil([&] { return pending.completed(); })) << "nothing waits forever";

    // Only the first request counts; a refresh would have made it two.
    EXPECT_EQ(pipelineRequests(), 1u) << "no refresh";
    EXPECT_TRUE(pending.values().empty());
    EXPECT_EQ(ZORVUserDefault::refreshToken(), "") << "the local logout's reset, not a refresh's";
}

}

// A process killed at once after a refresh (a real SIGKILL of a forked child) starts again with
// the tokens that refresh stored, the PIN and the session: they were on disk before the app went on.
TEST_F(OAuthHandlerTest, aProcessKilledJustAfterARefreshStartsAgainWithItsTokensPinAndSession)
{
    // Parent and child use the same folder. Neither SIGKILL nor _Exit runs destructors, so the
    // child does not remove it before the parent reads it.
    test::TemporaryFolder disk;
    auto const path = disk.path().string();
    serve(net::FakeReply::json(R"({"access_token":"NEW","refresh_token":"R2","token_type":"bearer","expires_in":300})"));
    // Forked as it stands: the child goes on with this fixture's shell.
    auto const style = GTEST_FLAG_GET(death_test_style);
    // This style forks without starting the program anew, so the child keeps the server handler
    // set above. The flag applies to the whole process, so the old value is put back afterwards.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The child kills itself only once the reply has completed; otherwise it leaves with code 1,
    // which is not the expected signal and fails the test. After SIGKILL nothing more can be
    // written, so the values must be on disk by then.
    EXPECT_EXIT(
        {
            // A store of the child's own: the parent's writes through a thread the child has not.
            store::UserDefaults running(path);
            ZORVUserDefault::setUserDefault(&running);
            shell.signIn("OLD", "R1");
            ZORVUserDefault::savePinState();
            ZORVUserDefault::saveAppState("sessionActive");
            Recorder<DataReply> reply(request(EndPointUrl::folioList));
            awaitRefresh(1);
            shell.clock.advance(1);
            if (shell.runUntil([&] { return reply.completed(); }))
                std::raise(SIGKILL);
            std::_Exit(1);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    GTEST_FLAG_SET(death_test_style, style);

    // A second store on the same path plays the next start. The parent's own store never received
    // "NEW" or "R2", so these can only come from the file.
    store::UserDefaults started(path);
    ZORVUserDefault::setUserDefault(&started);
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), "NEW");
    EXPECT_EQ(ZORVUserDefault::refreshToken(), "R2");
    EXPECT_EQ(ZORVUserDefault::getTokenType(), "bearer");
    EXPECT_TRUE(ZORVUserDefault::getPinState());
    EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");
    // `started` is a local, so the pointer goes back to the fixture's store before that object is
    // destroyed.
    ZORVUserDefault::setUserDefault(shell.defaults.get());
}
