// The app shell over real HTTPS against the stand-in server, with the server's certificate
// pinned: token refresh for several waiting requests, the sign-out when it is refused, an
// outage that keeps the sign-in, and a connection that is not trusted.
#include "app/AppDelegate.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/LeftMenu/DataController/LogoutDataController.h"
#include "app/Modules/UserPin/View/ValidatePinViewController.h"
#include "platform/json/Dict.h"
#include "platform/net/Session.h"
#include "platform/services/SideMenuController.h"
#include "platform/store/Bundle.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "server/ApiPaths.h"
#include "server/Control.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"
#include "tests/support/Recorder.h"
#include "tests/support/ResettingRelay.h"
#include "tests/support/StandInAppTest.h"
#include "tests/support/RunUntil.h"
#include "tests/support/StandInDay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

using namespace plenwick;

namespace {

// Drives the app's own request pipeline against a server in the same process and judges three
// things: the replies each recorder collected, the server's log of what reached it, and the
// sign-in state the app stored. The base fixture launches the app signed out and then hands it
// issued tokens, so a test begins in a live session. A test expires tokens or queues faults, sends
// requests, and runs the main queue until the recorders complete. Derived fixtures change how soon
// idle connections close. User defaults and the main bundle are shared state, so the order of the
// setup steps matters.
constexpr char const* pinnedName = "integration-pinned";
std::string const expiredMessage = "Your session has expired. Please login to continue.";
std::string const untrustedMessage = "The connection to the server is not trusted. Please try again later.";
std::string const maintenanceTitle = "Temporarily Down for Maintenance";
// What a request that meets an outage is expected to deliver: one failed reply with no data. The
// cause is told apart from it, in the maintenance alert.
std::vector<DataReply> const genericFailure { { false, "Some error occurred, Please try again.", std::nullopt } };

using Replies = std::vector<std::unique_ptr<Recorder<DataReply>>>;

// Counts the requests that got exactly one reply, and a successful one. A request answered twice
// is left out, so 20 of 20 also shows that no reply was delivered double.
size_t answeredWell(Replies const& replies)
{
    return static_cast<size_t>(std::count_if(replies.begin(), replies.end(), [](auto const& recorder) {
        return recorder->values().size() == 1 && recorder->values().front().success;
    }));
}

/// What the replies that did not succeed said, for a failure's message.
std::string failuresOf(Replies const& replies)
{
    std::string said;
    for (auto const& recorder : replies) {
        if (recorder->values().size() == 1 && recorder->values().front().success)
            continue;
        said += "\n  ";
        // With no reply at all, a stream that ended silently is told apart from one still waiting,
        // as the first points to a dropped request and the second to a timeout.
        if (recorder->values().empty())
            said += recorder->completed() ? "completed with no reply" : "no reply yet";
        // Each message is listed, so a request answered twice shows both of its answers.
        for (auto const& value : recorder->values())
            said += "\"" + value.message + "\" ";
        if (recorder->errors())
            said += "error: " + recorder->lastErrorText();
    }
    return said;
}

// The common ground of the shell tests: a launched app with a valid sign-in, its server's
// certificate pinned, and helpers to send requests and count what the server saw.
class AppShellIntegrationTest : public test::StandInAppTest {
protected:
    // The server's keep-alive is a parameter because it is fixed when the base class starts the
    // server; a derived fixture can only choose it here.
    explicit AppShellIntegrationTest(std::chrono::milliseconds keepAliveTimeout = std::chrono::milliseconds(2000))
        : StandInAppTest({ .certificateName = pinnedName, .fakeRealtimeDatabase = true, .registerStoryboards = true,
              .keepAliveTimeout = keepAliveTimeout })
    {
        // Both endpoints echo the user the server found for the bearer token, so a successful
        // reply also shows that the token was accepted and whose it was.
        for (auto endPoint : { EndPointUrl::userProfile, EndPointUrl::folioList }) {
            stand->router().add("GET", stand->paths().data(endPointPath(endPoint)),
                stand->requireBearer([](server::Request const&, std::string const& userId) {
                    return server::success(Dict { { "userId", userId } });
                }));
        }

        // The app is launched as logged out and its pending work is run before any token exists,
        // so the launch does not start from a stored sign-in. The state turns to "sessionActive"
        // only once the tokens are in place.
        ZORVUserDefault::saveOnBoardingState();
        ZORVUserDefault::saveAppState("loggedOut");
        ui::Application::shared().launch();
        clock.runUntilIdle();

        // The tokens come straight from the server's store and not through a request, so the
        // sign-in itself adds nothing to the token path's count in the log.
        auto issued = stand->tokens().issue("demo-investor");
        Dict tokens = { { "access_token", issued.accessToken }, { "refresh_token", issued.refreshToken },
            { "token_type", issued.tokenType } };
        ZORVUserDefault::authenticatedTokens(&tokens);
        ZORVUserDefault::saveAppState("sessionActive");
        // Kept for comparison: after a refresh the stored token must differ from it, and after an
        // outage it must still be the same.
        signedInToken = issued.accessToken;
    }

    // Goes through the same pipeline call the app's screens use, so refresh and resending happen
    // behind the one observable that the test records.
    rx::Observable<DataReply> profileRequest(EndPointUrl endPoint = EndPointUrl::userProfile)
    {
        return pipeline.dataRequest(RequestMethod::get, pipeline.url(endPoint), std::nullopt, RequestEncoding::URLEncoding,
            pipeline.headerParams());
    }

    // Counts the requests to exactly this path since the log was last cleared. A request that is
    // refused and then sent again counts twice, which is how the tests see resends.
    size_t logged(std::string const& path) const
    {
        auto log = stand->control().requests();
        return static_cast<size_t>(std::count_if(log.begin(), log.end(), [&](auto const& entry) { return entry.path == path; }));
    }

    /// Waits until the launched screen's own requests are answered, so that none of their
    /// replies lands in the middle of an outage a test makes.
    void settleLaunch()
    {
        // A session manager that does not exist yet counts as settled, since it has nothing
        // running. A failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_TRUE(test::runMainQueueUntil(
            [&] { return !delegate->sessionManager || delegate->sessionManager->session()->runningCount() == 0; }, 20));
    }

    /// The one reply of a profile request.
    std::vector<DataReply> profileReply()
    {
        Recorder<DataReply> reply(profileRequest());
        // EXPECT and not ASSERT, because a fatal gtest assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(test::runMainQueueUntil([&] { return reply.completed(); }, 20));
        // Lets the screen come to rest, so that an alert raised by the reply can be inspected as
        // soon as this returns.
        ui::testing::Driver(*delegate->window).settle();
        return reply.values();
    }

    std::string signedInToken;
    BaseDataController pipeline;
};

TEST_F(AppShellIntegrationTest, expiredTokenIsRefreshedOnceForThreeRequestsWhichThenSucceed)
{
    auto const tokenPath = stand->paths().token("/oauth/token");
    auto const profilePath = stand->paths().data(endPointPath(EndPointUrl::userProfile));
    // Only the server's view changes: the app still holds the token and learns of the expiry from
    // the 401s.
    stand->control().expireAccessTokens();
    // A slow refresh, so that all three 401s are waiting when it comes back.
    stand->control().failNext(server::Fault::Slow, 1, tokenPath, std::chrono::milliseconds(400));

    Recorder<DataReply> first(profileRequest());
    Recorder<DataReply> second(profileRequest());
    Recorder<DataReply> third(profileRequest());
    ASSERT_TRUE(test::runMainQueueUntil([&] { return first.completed() && second.completed() && third.completed(); }, 20));

    ASSERT_NE(delegate->sessionManager, nullptr);
    EXPECT_TRUE(delegate->sessionManager->isPinned());
    for (auto* recorder : { &first, &second, &third }) {
        ASSERT_EQ(recorder->values().size(), 1u);
        auto const& [success, message, data] = recorder->values().front();
        EXPECT_TRUE(success);
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(dict::string(*data, "userId"), "demo-investor");
    }
    EXPECT_EQ(logged(tokenPath), 1u) << "one refresh";
    EXPECT_EQ(logged(profilePath), 6u) << "three requests, each sent again once";
    // The new token must be stored, not merely used for the three resends, or the next request
    // would start with the expired one.
    EXPECT_NE(ZORVUserDefault::getAccessToken(), signedInToken);
    EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");

    // The server logout of the refreshed sign-in ends its token.
    auto refreshed = ZORVUserDefault::getAccessToken();
    Recorder<LogoutReply> logout(LogoutDataController().logout({ { "", "" } }));
    ASSERT_TRUE(test::runMainQueueUntil([&] { return logout.completed(); }, 20));
    EXPECT_EQ(logout.values(), (std::vector<LogoutReply> { { true, "You have been logged out successfully.", NoPayload {} } }));
    // Asked of the server's store, because the app forgetting its token would not show that the
    // token stopped working.
    EXPECT_FALSE(stand->tokens().userForAccessToken(refreshed).has_value());
}

// Checks that a 401 for an old token does not start a second refresh when a newer token is already
// stored. Twenty requests are held at the server while twenty others are refused at once, refresh
// and succeed. The held ones then get their 401s and must be sent again with the token obtained
// meanwhile. That makes (20 + 20) × 2 = 80 requests and one grant.
TEST_F(AppShellIntegrationTest, oneExpiryCostsOneRefreshGrantFor40RequestsSomeOfWhose401sComeLate)
{
    auto const profilePath = stand->paths().data(endPointPath(EndPointUrl::userProfile));
    stand->control().expireAccessTokens();
    // The first 20 are held at the server and answered 401 once the refresh is long done (long
    // enough that a loaded machine still finishes the other 20 first).
    stand->control().failNext(server::Fault::Slow, 20, profilePath, std::chrono::milliseconds(10000));
    auto sendTwenty = [&](Replies& replies, EndPointUrl endPoint) {
        for (int index = 0; index < 20; ++index)
            replies.push_back(std::make_unique<Recorder<DataReply>>(profileRequest(endPoint)));
    };
    auto completed = [](Replies const& replies) {
        return std::all_of(replies.begin(), replies.end(), [](auto const& recorder) { return recorder->completed(); });
    };
    Replies late;
    sendTwenty(late, EndPointUrl::userProfile);
    // The held requests must have reached the server before the others are sent. One that left
    // after the refresh would carry the new token and never get the late 401 this test is about.
    ASSERT_TRUE(stand->control().waitForRequests(20, std::chrono::seconds(10)));
    Replies prompt;
    sendTwenty(prompt, EndPointUrl::folioList);
    ASSERT_TRUE(test::runMainQueueUntil([&] { return completed(prompt); }, 30));
    EXPECT_EQ(stand->tokens().refreshGrantCount(), 1);
    // Guards the premise: had a held request finished by now, the rest of the test would no longer
    // be about late 401s.
    EXPECT_FALSE(std::any_of(late.begin(), late.end(), [](auto const& recorder) { return recorder->completed(); }))
        << "their 401s are still to come";
    ASSERT_TRUE(test::runMainQueueUntil([&] { return completed(late); }, 30));

    EXPECT_EQ(stand->tokens().refreshGrantCount(), 1) << "one grant for the whole expiry";
    for (auto const* replies : { &prompt, &late }) {
        for (auto const& recorder : *replies) {
            ASSERT_EQ(recorder->values().size(), 1u);
            EXPECT_TRUE(recorder->values().front().success);
        }
    }
    EXPECT_EQ(logged(profilePath) + logged(stand->paths().data(endPointPath(EndPointUrl::folioList))), 80u)
        << "each request twice: with the expired token, then the new one";
    EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");
}

/// Busy threads on half the cores for as long as it lives.
class CpuHog {
public:
    CpuHog()
    {
        // At least two threads, even on a small machine or where hardware_concurrency() reports 0;
        // with 16 cores it is eight.
        for (unsigned index = 0; index < std::max(2u, std::thread::hardware_concurrency() / 2); ++index)
            threads_.emplace_back([this] {
                // Relaxed order is enough, since the flag hands over no other data; the threads
                // only need to see it change eventually.
                while (running_.load(std::memory_order_relaxed)) { }
            });
    }
    ~CpuHog()
    {
        // The flag must fall before the joins, which would otherwise wait forever. Being in the
        // destructor, this also runs when an ASSERT leaves a test early.
        running_ = false;
        for (auto& thread : threads_)
            thread.join();
    }

private:
    std::atomic<bool> running_ { true };
    std::vector<std::thread> threads_;
};

/// A server that closes connections idle for 200 ms, so that storms keep meeting kept
/// connections it has just closed.
class AppShellStormTest : public AppShellIntegrationTest {
protected:
    AppShellStormTest()
        : AppShellIntegrationTest(std::chrono::milliseconds(200))
    {
    }
};

// Repeats expiry, burst and refresh 50 times, since a request that meets a connection just being
// closed depends on timing and one round could easily miss it.
TEST_F(AppShellStormTest, everyRequestRefusedAfterAnExpiryIsSentAgainAfterTheOneRefresh50TimesUnderLoad)
{
    // A launch request still on its way could otherwise be counted among the first storm's.
    settleLaunch();
    auto const tokenPath = stand->paths().token("/oauth/token");
    auto const profilePath = stand->paths().data(endPointPath(EndPointUrl::userProfile));
    CpuHog hog;
    for (int storm = 0; storm < 50; ++storm) {
        SCOPED_TRACE("storm " + std::to_string(storm));
        // Clearing the log makes the counts below those of one storm; without it the second storm
        // would find two refreshes.
        stand->control().clearRequests();
        // From the second storm on, this expires the token that the previous storm's refresh
        // obtained, so each round needs a refresh of its own.
        stand->control().expireAccessTokens();
        Replies replies;
        for (int index = 0; index < 20; ++index)
            replies.push_back(std::make_unique<Recorder<DataReply>>(profileRequest()));
        ASSERT_TRUE(test::runMainQueueUntil([&] {
            return std::all_of(replies.begin(), replies.end(), [](auto const& recorder) { return recorder->completed(); });
        }, 30)) << failuresOf(replies);
        // Completion alone is not enough, as a request can also complete with a failure or with no
        // reply.
        ASSERT_EQ(answeredWell(replies), 20u) << failuresOf(replies);
        ASSERT_EQ(logged(tokenPath), 1u) << "one refresh";
        // An exact count catches both errors: below 40 a request was not sent again, above 40 one
        // reached the server more often than it should.
        ASSERT_EQ(logged(profilePath), 40u) << "each request twice: with the expired token, then the new one";
    }
    EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");
}

/// The app's requests through a relay that closes connections idle for 2 s as the stand-in does at
/// its keep-alive, slowly, so that a request written as it closes is lost every time.
class AppShellKeepAliveEdgeTest : public AppShellIntegrationTest {
protected:
    // The same span as the server's default keep-alive in the base fixture, so the relay's edge
    // falls where the server's own would.
    static constexpr auto keepAlive = std::chrono::milliseconds(2000);
    static constexpr auto closing = std::chrono::milliseconds(200);

    // The base class has started the server by the time the relay is built, so its port is known
    // here.
    AppShellKeepAliveEdgeTest()
        : relay(stand->port())
    {
        // A POST beside the base fixture's GET on the same path. The log is counted by path, so a
        // test of saves must not mix in profile requests.
        stand->router().add("POST", stand->paths().data(endPointPath(EndPointUrl::userProfile)),
            stand->requireBearer([](server::Request const&, std::string const& userId) {
                return server::success(Dict { { "userId", userId } });
            }));
        relay.closeIdleConnections(keepAlive, closing);
    }

    // A POST with a body, which matters here: unlike a GET, a save cannot simply be repeated when
    // its connection breaks, since the server may have acted on it already.
    rx::Observable<DataReply> save()
    {
        Dict const parameters = { { "folio", "1" } };
        return pipeline.dataRequest(RequestMethod::post, pipeline.url(EndPointUrl::userProfile), parameters,
            RequestEncoding::JSONEncoding, pipeline.headerParams());
    }

    // As a member of the derived class it is destroyed before the base fixture, and so before the
    // server it forwards to.
    test::ResettingRelay relay;
};

// Twenty saves refused for an expired token wait while the refresh takes as long as the server
// keeps an idle connection; released together, they go out as the connections of their 401s
// reach that edge.
TEST_F(AppShellKeepAliveEdgeTest, savesReleasedByASlowRefreshAreEachAnsweredOnce20TimesUnderLoad)
{
    // The launch's requests have to finish before the host is changed to the relay below.
    settleLaunch();
    // The pin stays the server's certificate.
    store::Bundle::main().setValue("127.0.0.1:" + std::to_string(relay.port()), "HostURI");
    auto const tokenPath = stand->paths().token("/oauth/token");
    auto const savePath = stand->paths().data(endPointPath(EndPointUrl::userProfile));
    CpuHog hog;
    // Sends 20 saves and returns how many were answered well. Inside, it uses EXPECT because it
    // returns a value; the callers ASSERT the count, which ends the test at the first bad run.
    auto saveTwenty = [&] {
        Replies replies;
        for (int index = 0; index < 20; ++index)
            replies.push_back(std::make_unique<Recorder<DataReply>>(save()));
        EXPECT_TRUE(test::runMainQueueUntil([&] {
            return std::all_of(replies.begin(), replies.end(), [](auto const& recorder) { return recorder->completed(); });
        }, 30));
        auto answered = answeredWell(replies);
        EXPECT_EQ(answered, 20u) << failuresOf(replies);
        return answered;
    };
    // Twenty connections opened first, so that the runs meet kept ones rather than a storm of
    // handshakes.
    ASSERT_EQ(saveTwenty(), 20u);
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        stand->control().clearRequests();
        stand->control().expireAccessTokens();
        // The refresh is held for 2000 + 200 / 4 = 2050 ms. The connections that carried the 401s
        // fall idle at about the time it starts, and the relay begins to close them after 2000 ms
        // and takes 200 ms over it. The waiting saves are therefore released some 50 ms into that
        // window.
        stand->control().failNext(server::Fault::Slow, 1, tokenPath, keepAlive + closing / 4);
        ASSERT_EQ(saveTwenty(), 20u);
        ASSERT_EQ(logged(tokenPath), 1u) << "one refresh";
        // Each run must log 20 refusals and 20 answers. A save lost at the edge and repeated after
        // the server had handled it would raise the count above 40.
        ASSERT_EQ(logged(savePath), 40u) << "each save twice: refused for the expired token, then answered";
    }
    // Without this the test could pass on a machine where no connection was ever closed for
    // idleness.
    EXPECT_GT(relay.idleCloses(), 0) << "the connections did reach the edge";
    EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");
}

// Covers two ways a pin can fail: its certificate file is not there to read, or it reads well but
// belongs to another server. Both must refuse before a request is sent, with the same message to
// the user; only the first also writes a line to stderr.
TEST_F(AppShellIntegrationTest, aPinThatCannotBeReadOrDoesNotMatchRefusesEveryRequestAtOnce)
{
    // Another server's certificate, as a resource of its own name.
    server::StandInServer other(test::onTheTestDay({}));
    other.start();
    // Both streams are temporaries, so the copy is flushed and closed at the end of this
    // statement, before the bundle is asked for it.
    std::ofstream(folder / "another-server.cer", std::ios::binary) << std::ifstream(other.certificateDerPath(), std::ios::binary).rdbuf();
    auto& bundle = store::Bundle::main();
    bundle.addResourceDirectory(folder.path());
    // Remembered because the bundle is shared by the whole process; the last line of the test puts
    // it back.
    auto pinned = bundle.string("CertificateName");

    struct Case {
        char const* certificateName;
        bool saysItCannotRead;
    };
    Case const cases[] = { { "no-such-certificate", true }, { "another-server", false } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.certificateName);
        bundle.setValue(std::string(c.certificateName), "CertificateName");
        // Dropping the session manager makes the next request build a new one with the name just
        // set. A kept one would go on using the pin it was made with.
        delegate->sessionManager.reset();
        stand->control().clearRequests();

        // Capture starts before the first request, as the session, and with it the line looked for
        // below, is made only then.
        testing::internal::CaptureStderr();
        auto started = std::chrono::steady_clock::now();
        Recorder<DataReply> first(profileRequest());
        Recorder<DataReply> second(profileRequest());
        ASSERT_TRUE(test::runMainQueueUntil([&] { return first.completed() && second.completed(); }, 20));
        auto took = std::chrono::steady_clock::now() - started;
        // Ends the capture as well. gtest allows one stderr capture at a time, so the next case
        // could not begin its own otherwise.
        auto log = testing::internal::GetCapturedStderr();

        for (auto* recorder : { &first, &second })
            EXPECT_EQ(recorder->values(), (std::vector<DataReply> { { false, untrustedMessage, std::nullopt } }));
        // Much tighter than the 20 s wait above, so a refusal that came only after retries or a
        // timeout would fail here.
        EXPECT_LT(took, std::chrono::seconds(2)) << "the failure is told at once";
        ui::testing::Driver driver(*delegate->window);
        driver.settle();
        ASSERT_NE(driver.alert(), nullptr) << "said in an alert, one for both requests";
        EXPECT_EQ(driver.alert()->message(), untrustedMessage);
        EXPECT_TRUE(driver.tapAlertAction("OK"));
        driver.settle();
        // A second alert, waiting behind the first for the other request, would appear now.
        EXPECT_EQ(driver.alert(), nullptr);
        // Requests the fixture's own screens sent before may still land in the log: count ours.
        EXPECT_EQ(logged(stand->paths().data(endPointPath(EndPointUrl::userProfile))), 0u) << "nothing reaches the server";
        size_t said = 0;
        std::string const text = "\"" + std::string(c.certificateName) + ".cer\" cannot be read";
        // Steps on by one character after each find, so repeated lines are all counted: two
        // requests that each reported the unreadable file would give 2 and fail.
        for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++said;
        EXPECT_EQ(said, c.saysItCannotRead ? 1u : 0u) << "said once, when the session is made: " << log;
    }
    // With no name set before, an empty value is put back instead.
    bundle.setValue(pinned ? Dict(*pinned) : Dict(), "CertificateName");
}

TEST_F(AppShellIntegrationTest, refusedRefreshEndsTheRequestsWithoutAReplyAndSignsOutWithAToast)
{
    auto const tokenPath = stand->paths().token("/oauth/token");
    auto const profilePath = stand->paths().data(endPointPath(EndPointUrl::userProfile));
    stand->control().expireAccessTokens();
    // With the refresh token expired too, the refresh is refused outright, which ends the sign-in;
    // an outage would keep it.
    stand->control().expireRefreshTokens();
    // The delay lets all three requests be refused and wait on the same refresh, so its refusal
    // has to end every one of them.
    stand->control().failNext(server::Fault::Slow, 1, tokenPath, std::chrono::milliseconds(400));

    Recorder<DataReply> first(profileRequest());
    Recorder<DataReply> second(profileRequest());
    Recorder<DataReply> third(profileRequest());
    // Holding the old session manager keeps it alive, so a new one cannot be placed at the same
    // address and the comparison below stays meaningful.
    auto signedInSession = delegate->sessionManager;
    ui::testing::Driver driver(*delegate->window);
    ASSERT_TRUE(test::runMainQueueUntil([&] { return driver.isTextShown(expiredMessage); }, 20));

    ASSERT_TRUE(test::runMainQueueUntil([&] { return first.completed() && second.completed() && third.completed(); }, 20))
        << "nothing waits forever";
    // They complete without any value, not even a failed one: the toast alone tells the user why.
    for (auto* recorder : { &first, &second, &third })
        EXPECT_TRUE(recorder->values().empty());
    EXPECT_EQ(logged(tokenPath), 1u);
    EXPECT_EQ(logged(profilePath), 3u) << "nothing sent again";
    EXPECT_EQ(ZORVUserDefault::getAppState(), "loggedOut");
    EXPECT_EQ(ZORVUserDefault::getTokenType(), "Basic");
    // Token type and token are reset as a pair: "Basic" goes with the client credential, which
    // requests before a sign-in use.
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), ZORVUserDefault::clientCredential());
    EXPECT_NE(delegate->sessionManager, signedInSession) << "dropped: the signed-out screen's requests build a fresh one";

    // Checks the toast's end from both sides: still shown after 2.4 s of the driver's time and
    // gone after 2.4 + 0.1 = 2.5 s.
    driver.advance(2.4);
    EXPECT_TRUE(driver.isTextShown(expiredMessage));
    driver.advance(0.1);
    EXPECT_FALSE(driver.isTextShown(expiredMessage));
}

TEST_F(AppShellIntegrationTest, aBurstOf503sSaysMaintenanceOnceAndItsOkLogsOutToThePinCheck)
{
    settleLaunch();
    // With a PIN on record, the logout at the end leads to the PIN check asserted below.
    ZORVUserDefault::savePinState();
    auto const profilePath = stand->paths().data(endPointPath(EndPointUrl::userProfile));
    // Five refusals for three requests leave two over, so a further profile request while the
    // alert is up would meet the outage as well.
    stand->control().failNext(server::Fault::Unavailable, 5, profilePath);
    ui::testing::Driver driver(*delegate->window);

    // Three at once, as a screen's first requests go.
    Recorder<DataReply> first(profileRequest());
    Recorder<DataReply> second(profileRequest());
    Recorder<DataReply> third(profileRequest());
    ASSERT_TRUE(test::runMainQueueUntil([&] { return first.completed() && second.completed() && third.completed(); }, 20));
    driver.settle();
    for (auto* recorder : { &first, &second, &third })
        EXPECT_EQ(recorder->values(), genericFailure);
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), maintenanceTitle);
    // A second alert would be presented on top of the first and show up here.
    EXPECT_EQ(driver.alert()->presentedViewController(), nullptr) << "one alert for the three";
    EXPECT_EQ(driver.alertActionTitles(), (std::vector<std::string> { "OK" }));
    ASSERT_TRUE(driver.tapAlertAction("OK"));
    ASSERT_TRUE(test::runMainQueueUntil([&] { return ZORVUserDefault::getAppState() == "loggedOut"; }, 20));
    EXPECT_EQ(ZORVUserDefault::getTokenType(), "Basic") << "the local logout resets the tokens";
    EXPECT_EQ(ZORVUserDefault::refreshToken(), "");
    // The root is rebuilt some time after the state changes, so this polls and allows for a
    // missing drawer or an empty stack on the way. It holds once the drawer is the window's root
    // and its stack begins with the PIN screen.
    EXPECT_TRUE(test::runMainQueueUntil([&] {
        auto* drawer = delegate->drawerController.get();
        auto* stack = drawer ? dynamic_cast<ui::NavigationController*>(drawer->mainViewController()) : nullptr;
        return stack && !stack->viewControllers().empty()
            && dynamic_cast<ValidatePinViewController*>(stack->viewControllers().front().get())
            && delegate->window->rootViewController() == drawer;
    }, 20)) << "the root choice asks for the PIN";
}

TEST_F(AppShellIntegrationTest, aRefreshThatMeetsAnOutageKeepsTheSignInForTheFirstRequestAfterIt)
{
    settleLaunch();
    auto const tokenPath = stand->paths().token("/oauth/token");
    stand->control().expireAccessTokens();
    // Two failures on the token path give three rounds. The first two requests each get a 401 and
    // then a 503 for their refresh; the third gets its 401, is granted a new token and succeeds.
    stand->control().failNext(server::Fault::Unavailable, 2, tokenPath);
    ui::testing::Driver driver(*delegate->window);
    // Taken before the outage, to show that two failed refreshes leave it as it was.
    auto const refreshToken = ZORVUserDefault::refreshToken();

    EXPECT_EQ(profileReply(), genericFailure);
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), maintenanceTitle);
    ASSERT_TRUE(driver.tapAlertAction("OK"));
    // The second failure falls into the same outage, so it gives the same reply but raises no new
    // alert.
    EXPECT_EQ(profileReply(), genericFailure);
    driver.settle();
    EXPECT_EQ(driver.alert(), nullptr) << "once per outage";
    EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");
    // The access token is kept although it has expired: the next 401 it earns is what starts the
    // refresh that succeeds.
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), signedInToken) << "the sign-in is kept";
    EXPECT_EQ(ZORVUserDefault::refreshToken(), refreshToken);
    EXPECT_FALSE(driver.isTextShown(expiredMessage));

    auto after = profileReply();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_TRUE(after.front().success) << "refreshed with the kept refresh token";
    EXPECT_EQ(logged(tokenPath), 3u) << "two refreshes met the outage, the third was granted";
    // The log counts attempts and this counts grants, so 3 and 1 together show that the outage
    // consumed no grant.
    EXPECT_EQ(stand->tokens().refreshGrantCount(), 1);
    EXPECT_NE(ZORVUserDefault::getAccessToken(), signedInToken);
    EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");
}

}
