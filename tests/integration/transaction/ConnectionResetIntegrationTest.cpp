// Requests that the server may have acted on, over pinned HTTPS through a relay that cuts the
// connection after the server acted and before its answer: each goes out once (a refresh goes
// again, and the server answers it with what it granted), the app says what it knows, and the
// sign-in holds. A connection cut before the request went out is no such case.
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/InitiateTransaction/Redemption/DataController/RedemptionDataController.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemReviewViewModel.h"
#include "platform/json/Dict.h"
#include "platform/store/Bundle.h"
#include "platform/ui/Application.h"
#include "server/Control.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"
#include "server/TransactionStore.h"
#include "tests/support/RawListener.h"
#include "tests/support/RedemptionRequests.h"
#include "tests/support/ResettingRelay.h"
#include "tests/support/StandInAppTest.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>

using namespace plenwick;

namespace {

constexpr char const* resetInvestor = "demo.investor";
std::string const failedText = "Some error occurred, Please try again.";

class ConnectionResetIntegrationTest : public test::StandInAppTest {
protected:
    ConnectionResetIntegrationTest()
        : StandInAppTest({ .certificateName = "reset-pinned", .fakeRealtimeDatabase = true, .registerStoryboards = true })
        , relay(stand->port())
    {
        stand->router().add("GET", stand->paths().data(endPointPath(EndPointUrl::userProfile)),
            stand->requireBearer([](server::Request const&, std::string const& userId) {
                return server::success(Dict { { "userId", userId } });
            }));
        // Everything the app sends goes through the relay; the pin stays the server's certificate.
        store::Bundle::main().setValue("127.0.0.1:" + std::to_string(relay.port()), "HostURI");

        ZORVUserDefault::saveOnBoardingState();
        ZORVUserDefault::saveAppState("loggedOut");
        ui::Application::shared().launch();
        clock.runUntilIdle();
        // The landing's own requests (its pictures) are answered first: a reply of theirs must
        // not meet the cut a test arms for its request.
        EXPECT_TRUE(runUntil([&] { return relay.connections() > 0 && relay.quietFor(std::chrono::milliseconds(500)); }));
        auto tokens = stand->tokens().issue(resetInvestor).toDict();
        ZORVUserDefault::authenticatedTokens(&tokens);
        ZORVUserDefault::saveAppState("sessionActive");
    }

    std::size_t logged(std::string const& path) const
    {
        auto log = stand->control().requests();
        return std::size_t(std::count_if(log.begin(), log.end(), [&](auto const& entry) { return entry.path == path; }));
    }

    /// A profile request answered: the connection it used is kept for the next request.
    DataReply profile()
    {
        return await(pipeline.dataRequest(RequestMethod::get, pipeline.url(EndPointUrl::userProfile), std::nullopt,
            RequestEncoding::URLEncoding, pipeline.headerParams()));
    }

    std::size_t records() const { return stand->transactions().all(resetInvestor).size(); }

    test::ResettingRelay relay;
    BaseDataController pipeline;
};

TEST_F(ConnectionResetIntegrationTest, anApprovalOrASaveCutAfterTheServerActedGoesOutOnceAndSaysSo)
{
    using Cut = test::ResettingRelay::Cut;
    auto API = std::make_shared<RedemptionDataController>();
    std::string const approvePath = stand->paths().data("/transaction/redemption/approve");
    std::string const savePath = stand->paths().data("/transaction/redemption/save");
    struct Case {
        char const* what;
        bool approves;
        Cut cut;
    };
    Case const cases[] = {
        { "approve, reset", true, Cut::reset },
        { "approve, closed", true, Cut::close },
        { "save, reset", false, Cut::reset },
        { "save, closed", false, Cut::close },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        auto const& path = c.approves ? approvePath : savePath;
        ASSERT_TRUE(profile().success);
        auto const sentBefore = logged(path);
        auto const recordsBefore = records();
        relay.cutReplyWhen([&] { return logged(path) > sentBefore; }, c.cut);

        RedeemReviewViewModel review(test::demoRedemption(3000));
        auto reply = await(c.approves ? review.approveTransaction(API) : review.saveTransaction(API));
        EXPECT_FALSE(reply.success);
        if (c.approves)
            EXPECT_TRUE(isApprovalOutcomeUnknown(reply.message)) << reply.message;
        else
            EXPECT_EQ(reply.message, saveOutcomeUnknownMessage);
        EXPECT_EQ(logged(path), sentBefore + 1) << "one request on the wire";
        EXPECT_EQ(records(), recordsBefore + 1) << "the server acted once";
    }
    EXPECT_EQ(relay.cuts(), 4);
    EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");
}

// The save's status line and headers arrive, its body never does; the investor saves again from
// the same review.
TEST_F(ConnectionResetIntegrationTest, aSaveWhoseReplyWasCutAfterItsStatusLineIsKeptOnceWhenSavedAgain)
{
    auto API = std::make_shared<RedemptionDataController>();
    std::string const savePath = stand->paths().data("/transaction/redemption/save");
    ASSERT_TRUE(profile().success);
    auto const savedBefore = stand->transactions().saved(resetInvestor).size();
    relay.cutReplyWhen([&] { return logged(savePath) > 0; }, test::ResettingRelay::Cut::reset, test::ResettingRelay::firstRecord);

    RedeemReviewViewModel review(test::demoRedemption(3000));
    auto lost = await(review.saveTransaction(API));
    EXPECT_FALSE(lost.success);
    EXPECT_EQ(lost.message, saveOutcomeUnknownMessage) << "it may have been saved";
    EXPECT_FALSE(review.redeemRequestModel.transactionId);
    ASSERT_EQ(stand->transactions().saved(resetInvestor).size(), savedBefore + 1) << "the server saved it";
    auto const first = stand->transactions().saved(resetInvestor).front().id;

    auto again = await(review.saveTransaction(API));
    EXPECT_TRUE(again.success) << again.message;
    EXPECT_EQ(review.redeemRequestModel.transactionId, first) << "the first record, whose id the lost answer carried";
    EXPECT_EQ(stand->transactions().saved(resetInvestor).size(), savedBefore + 1) << "one saved redemption";
    EXPECT_EQ(logged(savePath), 2u);
    EXPECT_EQ(relay.cuts(), 1);
}

// The server cannot be reached as the investor agrees: nothing was submitted, and saying so
// invites the retry, which records one redemption.
TEST_F(ConnectionResetIntegrationTest, anApprovalThatNeverReachedTheServerSaysNothingWasSubmitted)
{
    auto API = std::make_shared<RedemptionDataController>();
    int downPort = 0;
    ::close(test::listenOnLoopback(1, downPort)); // nothing listens there now
    store::Bundle::main().setValue("127.0.0.1:" + std::to_string(downPort), "HostURI");
    auto const recordsBefore = records();

    RedeemReviewViewModel review(test::demoRedemption(3000));
    auto refused = await(review.approveTransaction(API));
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.message, approvalNotSentMessage);
    EXPECT_FALSE(isApprovalOutcomeUnknown(refused.message));
    EXPECT_EQ(records(), recordsBefore);

    store::Bundle::main().setValue("127.0.0.1:" + std::to_string(relay.port()), "HostURI");
    auto retried = await(review.approveTransaction(API));
    EXPECT_TRUE(retried.success) << retried.message;
    EXPECT_EQ(records(), recordsBefore + 1);
    EXPECT_EQ(logged(stand->paths().data("/transaction/redemption/approve")), 1u);
}

// The server takes the approval and answers with a redirect (a plain loopback server here), and
// the connection that follows it fails: the approval left, so the investor is told to check the
// history, never that nothing was submitted. The pinned session refuses a redirect to another
// port unfollowed and follows one within its origin.
TEST_F(ConnectionResetIntegrationTest, anApprovalAnsweredWithARedirectWhoseNextConnectionFailsIsNotCalledUnsent)
{
    using Next = test::AnswerOnceListener::Next;
    auto API = std::make_shared<RedemptionDataController>();
    auto& bundle = store::Bundle::main();
    auto const protocol = bundle.string("Protocol");
    int closedPort = 0;
    ::close(test::listenOnLoopback(1, closedPort)); // nothing listens there now
    auto const elsewhere = "http://127.0.0.1:" + std::to_string(closedPort) + "/transaction/status";
    struct Case {
        char const* why;
        std::string status;
        std::string to;
        Next next;
    };
    Case const cases[] = {
        { "303 to a closed port", "303 See Other", elsewhere, Next::refused },
        { "307 to a closed port", "307 Temporary Redirect", elsewhere, Next::refused },
        { "303 within the origin, which stopped listening", "303 See Other", "/transaction/status", Next::refused },
        { "307 within the origin, which stopped listening", "307 Temporary Redirect", "/transaction/status", Next::refused },
        { "303 within the origin, the next connection reset", "303 See Other", "/transaction/status", Next::reset },
    };
    bundle.setValue("http", "Protocol");
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        test::AnswerOnceListener server("HTTP/1.1 " + c.status + "\r\nLocation: " + c.to
                + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
            c.next);
        bundle.setValue("127.0.0.1:" + std::to_string(server.port()), "HostURI");
        RedeemReviewViewModel review(test::demoRedemption(3000));
        auto reply = await(review.approveTransaction(API));
        EXPECT_FALSE(reply.success);
        EXPECT_TRUE(isApprovalOutcomeUnknown(reply.message)) << reply.message;
        EXPECT_NE(server.received().find("/transaction/redemption/approve"), std::string::npos) << "it went out";
    }
    bundle.setValue(protocol ? Dict(*protocol) : Dict(), "Protocol");
}

TEST_F(ConnectionResetIntegrationTest, aRefreshCutAfterTheServerGrantedItIsRepeatedAtOnceAndTheSignInHoldsPastTheGrace)
{
    using Cut = test::ResettingRelay::Cut;
    auto const tokenPath = stand->paths().token("/oauth/token");
    for (auto cut : { Cut::reset, Cut::close }) {
        SCOPED_TRACE(cut == Cut::reset ? "reset" : "closed");
        ASSERT_TRUE(profile().success);
        stand->control().expireAccessTokens();
        auto const grantsBefore = stand->tokens().refreshGrantCount();
        auto const cutsBefore = relay.cuts();
        relay.cutReplyWhen([&] { return stand->tokens().refreshGrantCount() > grantsBefore; }, cut);

        // The refresh's answer is lost: the same grant goes again at once, inside the server's
        // grace, and the request that waited goes through with the pair the server issued.
        auto waited = profile();
        EXPECT_TRUE(waited.success) << waited.message;
        EXPECT_EQ(relay.cuts(), cutsBefore + 1);
        EXPECT_EQ(stand->tokens().refreshGrantCount(), grantsBefore + 2) << "the grant and its repeat";

        // 40 s on, long past the grace: the sign-in holds, and the next expiry refreshes it.
        stand->tokens().advanceClock(std::chrono::seconds(40));
        clock.advance(40);
        auto later = profile();
        EXPECT_TRUE(later.success) << later.message;
        stand->control().expireAccessTokens();
        auto refreshed = profile();
        EXPECT_TRUE(refreshed.success) << refreshed.message;
        EXPECT_EQ(stand->tokens().refreshGrantCount(), grantsBefore + 3);
        EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");
    }
    EXPECT_EQ(logged(tokenPath), 6u);
}

TEST_F(ConnectionResetIntegrationTest, aKeptConnectionResetBeforeTheRequestWentOutIsReplacedAndTheRequestSucceeds)
{
    auto API = std::make_shared<RedemptionDataController>();
    std::string const savePath = stand->paths().data("/transaction/redemption/save");
    ASSERT_TRUE(profile().success);
    auto const connections = relay.connections();
    relay.resetOpenConnections();
    ASSERT_GT(relay.cuts(), 0);

    RedeemReviewViewModel review(test::demoRedemption(3000));
    auto reply = await(review.saveTransaction(API));
    EXPECT_TRUE(reply.success) << reply.message;
    EXPECT_EQ(logged(savePath), 1u);
    EXPECT_GT(relay.connections(), connections) << "on a new connection";
}

}
