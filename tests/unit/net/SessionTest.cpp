/*
 * Drives a net::Session through a fake transport and follows a request from sending to its one
 * completion. The adapter sets a header on each send, the transport records the request and plays
 * a reply, and a failure goes to the scripted retrier, whose completion says whether to resend and
 * after what delay. The final response lands in an Outcome. Tests call clock.runUntilIdle() where
 * the main queue alone finishes the work, and waitFor() where another thread takes part.
 */
#include "platform/net/Session.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/net/DataTask.h"
#include "platform/net/FakeTransport.h"
#include "platform/net/Request.h"
#include "platform/net/RequestAdapter.h"
#include "platform/net/RequestRetrier.h"
#include "platform/net/Response.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/RunUntil.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace {

/// Sets "Authorization" from a token that tests change between sends.
class TokenAdapter final : public net::RequestAdapter {
public:
    void adapt(net::Request& request) override
    {
        ++calls;
        // A test may change the token from the retrier's thread while a request is being adapted,
        // so reads and writes share this lock.
        std::lock_guard lock(mutex);
        request.headers.set("Authorization", "Bearer " + token);
    }
    void setToken(std::string value)
    {
        std::lock_guard lock(mutex);
        token = std::move(value);
    }

    int calls = 0;

private:
    std::mutex mutex;
    // The starting value lets a test tell a first send, "Bearer stale", from a resend made after
    // setToken().
    std::string token = "stale";
};

/// Records each call and lets the test decide; flags calls that overlap or run on the main thread.
class ScriptedRetrier final : public net::RequestRetrier {
public:
    struct Call {
        std::string url;
        std::optional<std::string> authorization;
        int status = 0;
        std::optional<net::Error::Kind> error;
    };

    // By default the retrier declines, so a failure goes to the caller as it is. The completion
    // takes the resend decision and a delay in seconds.
    std::function<void(Call const&, Completion)> decide = [](Call const&, Completion completion) { completion(false, 0); };

    void retry(net::Request const& request, net::Response const& response, net::Session&, Completion completion) override
    {
        // The counter holds the number of calls between entry and exit. A lone call reads 0 here;
        // a call that enters while another is still inside reads 1 or more and sets the flag.
        if (inside_++ > 0)
            overlapped = true;
        if (dispatch::MainQueue::main().isMainThread())
            calledOnMainThread = true;
        // The values are copied out of the request and response, so a test can read them after
        // both are gone.
        Call call { request.url, request.headers.value("Authorization"), response.status,
                    response.error ? std::optional(response.error->kind) : std::nullopt };
        {
            // The lock covers just the push. Held during decide, it would block a test that reads
            // calls() meanwhile, and would deadlock a decide that calls it itself.
            std::lock_guard lock(mutex_);
            calls_.push_back(call);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2)); // widens the window an overlap would need
        // The completion is handed over, so decide may keep it and answer later. The call counts
        // as finished once decide returns, so an unanswered completion is not taken for an
        // overlap.
        decide(call, std::move(completion));
        --inside_;
    }

    // Returns a copy, so the caller can walk through it without the lock while new calls are
    // recorded.
    std::vector<Call> calls() const
    {
        std::lock_guard lock(mutex_);
        return calls_;
    }

    std::atomic<bool> overlapped = false;
    std::atomic<bool> calledOnMainThread = false;

private:
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::atomic<int> inside_ = 0;
};

struct Outcome {
    std::vector<net::Response> responses; // more than one would be a fault
    bool done() const { return !responses.empty(); }
    // at(0) throws when no response has arrived, so a test that reads too early fails instead of
    // reading past the end.
    net::Response const& response() const { return responses.at(0); }
};

struct SessionTest : ::testing::Test {
    // Declared first, so it exists before the session is made and is destroyed after it. The
    // transport must likewise stay above the session, whose initializer uses it.
    test::ManualClockScope clock;
    std::shared_ptr<net::FakeTransport> transport = std::make_shared<net::FakeTransport>();
    std::shared_ptr<net::Session> session = net::Session::make(configuration(), transport);
    std::shared_ptr<TokenAdapter> adapter = std::make_shared<TokenAdapter>();
    std::shared_ptr<ScriptedRetrier> retrier = std::make_shared<ScriptedRetrier>();

    SessionTest()
    {
        session->setAdapter(adapter);
        session->setRetrier(retrier);
    }
    ~SessionTest() override
    {
        session->invalidateAndCancel(); // ends hanging requests, which hold the session
        // Runs the completions that the cancel left on the queue while the fixture's members still
        // exist.
        clock.runUntilIdle();
    }

    static net::Configuration configuration()
    {
        net::Configuration configuration;
        configuration.requestTimeout = 45;
        // The "app-type" here differs on purpose from the "M" that send() puts on each request,
        // which lets a test see which of the two wins.
        configuration.additionalHeaders = { { "Accept-Language", "en;q=1.0" }, { "app-type", "X" } };
        return configuration;
    }

    // Starts a GET and returns the Outcome its completion fills. The callback shares ownership of
    // the Outcome, so a response delivered after the test body has ended still writes to live
    // memory. A caller that wants to cancel or inspect the task passes a pointer to receive it.
    std::shared_ptr<Outcome> send(std::string const& url, net::Validation validation = net::Validation::SuccessfulStatus,
                                  std::shared_ptr<net::DataTask>* task = nullptr)
    {
        auto outcome = std::make_shared<Outcome>();
        auto handle = session->dataTask(net::Request::get(url, { { "app-type", "M" } }), validation,
                                        [outcome](net::Response const& response) { outcome->responses.push_back(response); });
        if (task)
            *task = handle;
        return outcome;
    }

    // Runs the main queue until the condition holds, with a limit of 5, so a response that never
    // comes fails the test instead of hanging it.
    bool waitFor(std::function<bool()> condition) { return test::runMainQueueUntil(std::move(condition), 5); }
};

TEST_F(SessionTest, sendsConfiguredHeadersTheAdaptersHeaderAndTheSessionTimeout)
{
    transport->enqueue(net::FakeReply::json("{}"));
    auto outcome = send("https://h/a");
    clock.runUntilIdle();

    ASSERT_TRUE(outcome->done());
    ASSERT_EQ(transport->requests().size(), 1u);
    auto const& sent = transport->requests()[0];
    EXPECT_EQ(sent.headers.value("Accept-Language"), "en;q=1.0");
    EXPECT_EQ(sent.headers.value("app-type"), "M") << "the request's own field wins";
    EXPECT_EQ(sent.headers.value("Authorization"), "Bearer stale");
    EXPECT_EQ(sent.timeout, 45);
    EXPECT_EQ(outcome->responses.size(), 1u);
}

TEST_F(SessionTest, aRefusedStatusGoesThroughTheRetrierAndTheResendCarriesAFreshHeader)
{
    // Replies are used in the order they were queued: the first send gets the 401, the resend gets
    // the success.
    transport->enqueue(net::FakeReply::json(R"({"error":"invalid_token"})", 401));
    transport->enqueue(net::FakeReply::json(R"({"status":true})"));
    retrier->decide = [this](ScriptedRetrier::Call const&, net::RequestRetrier::Completion completion) {
        // The token must be stored before the completion is called, since the resend passes
        // through the adapter again and could otherwise pick up the stale one.
        adapter->setToken("fresh"); // the refresh stored new tokens
        completion(true, 0);
    };
    std::shared_ptr<net::DataTask> task;
    auto outcome = send("https://h/a", net::Validation::SuccessfulStatus, &task);

    ASSERT_TRUE(waitFor([&] { return outcome->done(); }));
    EXPECT_EQ(outcome->response().status, 200);
    EXPECT_FALSE(outcome->response().error);
    ASSERT_EQ(transport->requests().size(), 2u);
    EXPECT_EQ(transport->requests()[0].headers.value("Authorization"), "Bearer stale");
    EXPECT_EQ(transport->requests()[1].headers.value("Authorization"), "Bearer fresh");
    auto calls = retrier->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].status, 401);
    EXPECT_EQ(calls[0].error, net::Error::Kind::UnacceptableStatus);
    EXPECT_EQ(calls[0].authorization, "Bearer stale") << "the retrier sees the request as it was sent";
    EXPECT_FALSE(retrier->calledOnMainThread);
    // Counts resends, not sends: two requests went out, so the task reports 1 while the adapter,
    // asked before each send, reports 2.
    EXPECT_EQ(task->retryCount(), 1);
    EXPECT_TRUE(task->isFinished());
    EXPECT_EQ(adapter->calls, 2);
}

TEST_F(SessionTest, onlyFailuresReachTheRetrier)
{
    struct Case {
        char const* why;
        net::Validation validation;
        net::FakeReply reply;
        bool retrierCalled;
        int status;
        std::optional<net::Error::Kind> error;
    };
    // Validation decides whether a status is a failure, while a transport error is one even with
    // Validation::None. The status is 0 there because no HTTP reply arrived. The default decide
    // declines, so each failure reaches the caller with the status and error it had.
    Case const cases[] = {
        { "unvalidated 500 is a reply", net::Validation::None, net::FakeReply::json("{}", 500), false, 500, std::nullopt },
        { "validated 204 is a success", net::Validation::SuccessfulStatus, net::FakeReply::json("", 204), false, 204, std::nullopt },
        { "validated 503 fails, keeping its status", net::Validation::SuccessfulStatus, net::FakeReply::json("", 503), true, 503,
          net::Error::Kind::UnacceptableStatus },
        { "validated 302 left over fails", net::Validation::SuccessfulStatus, net::FakeReply::json("", 302), true, 302,
          net::Error::Kind::UnacceptableStatus },
        { "a transport error fails without validation", net::Validation::None,
          net::FakeReply::failure(net::Error::Kind::ServerTrustFailed), true, 0, net::Error::Kind::ServerTrustFailed },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        transport->enqueue(c.reply);
        // The retrier's record grows over the whole loop, so each case checks the difference. The
        // 302 case starts at 1, left by the 503 case, and ends at 2, which gives 1.
        auto before = retrier->calls().size();
        auto outcome = send("https://h/a", c.validation);
        ASSERT_TRUE(waitFor([&] { return outcome->done(); }));
        EXPECT_EQ(retrier->calls().size() - before, c.retrierCalled ? 1u : 0u);
        EXPECT_EQ(outcome->response().status, c.status);
        EXPECT_EQ(outcome->response().error ? std::optional(outcome->response().error->kind) : std::nullopt, c.error);
    }
}

TEST_F(SessionTest, retrierCallsComeOneAtATimeAndWaitingRequestsResendInArrivalOrder)
{
    // Like a token refresher: holds every 401 until the third has arrived, then releases all.
    std::vector<net::RequestRetrier::Completion> waiting;
    retrier->decide = [&waiting](ScriptedRetrier::Call const&, net::RequestRetrier::Completion completion) {
        waiting.push_back(std::move(completion)); // only the retrier's thread touches this
        // This works only if the session passes on the next failure without waiting for an answer
        // to the last one. If it waited, the third request would never arrive here and the first
        // two would stay held.
        if (waiting.size() == 3) {
            for (auto& release : waiting)
                release(true, 0);
        }
    };
    // The reply depends on the header rather than on a queue, so a resend succeeds only if the
    // adapter ran again and put the fresh token on it.
    transport->setHandler([](net::FakeTransport::Recorded const& request) {
        return net::FakeReply::json("{}", request.headers.value("Authorization") == "Bearer fresh" ? 200 : 401);
    });
    auto a = send("https://h/a");
    auto b = send("https://h/b");
    auto c = send("https://h/c");
    adapter->setToken("fresh"); // the three went out with the stale token already

    ASSERT_TRUE(waitFor([&] { return a->done() && b->done() && c->done(); }));
    EXPECT_FALSE(retrier->overlapped);
    EXPECT_FALSE(retrier->calledOnMainThread);
    std::vector<std::string> urls;
    for (auto const& request : transport->requests())
        urls.push_back(request.url);
    // The first three are the original sends; the last three are the resends, in the order the
    // retrier released them.
    EXPECT_EQ(urls, (std::vector<std::string> { "https://h/a", "https://h/b", "https://h/c", "https://h/a", "https://h/b", "https://h/c" }));
    for (auto const* outcome : { a.get(), b.get(), c.get() }) {
        EXPECT_EQ(outcome->response().status, 200);
        EXPECT_EQ(outcome->responses.size(), 1u);
    }
}

TEST_F(SessionTest, aRetryDelayRunsOnTheMainQueueClock)
{
    transport->enqueue(net::FakeReply::failure(net::Error::Kind::CannotConnect));
    transport->enqueue(net::FakeReply::json("{}"));
    retrier->decide = [](ScriptedRetrier::Call const&, net::RequestRetrier::Completion completion) { completion(true, 5); };
    auto outcome = send("https://h/a");
    // The retrier answers on its own thread, so the test waits until the resend is on the queue.
    // Advancing the clock earlier would use up time before the delay of 5 had begun.
    ASSERT_TRUE(waitFor([&] { return dispatch::MainQueue::main().pendingCount() > 0; })) << "the delayed resend is queued";

    // At 4.9 the resend is still 0.1 away, so there is one request; the next step reaches 5.0 and
    // sends the second.
    clock.advance(4.9);
    EXPECT_EQ(transport->requests().size(), 1u);
    clock.advance(0.1);
    EXPECT_EQ(transport->requests().size(), 2u);
    EXPECT_EQ(outcome->response().status, 200);
}

TEST_F(SessionTest, cancelEndsTheRequestOnceWhereverItWaits)
{
    // In the transport.
    transport->enqueue(net::FakeReply::hang());
    std::shared_ptr<net::DataTask> sending;
    auto first = send("https://h/hang", net::Validation::SuccessfulStatus, &sending);
    clock.runUntilIdle();
    sending->cancel();
    // The second cancel must add neither another response nor another cancel in the transport;
    // both counts are checked below.
    sending->cancel();
    clock.runUntilIdle();
    ASSERT_EQ(first->responses.size(), 1u);
    EXPECT_EQ(first->response().error->kind, net::Error::Kind::Cancelled);
    EXPECT_EQ(transport->cancelCount(), 1u);

    // With the retrier, which answers only after the cancel: no resend.
    net::RequestRetrier::Completion held;
    std::atomic<bool> asked = false;
    retrier->decide = [&](ScriptedRetrier::Call const&, net::RequestRetrier::Completion completion) {
        // The completion is stored before the flag is set. The test waits for the flag, so once it
        // sees true the completion is ready for it to call.
        held = std::move(completion);
        asked = true;
    };
    transport->enqueue(net::FakeReply::json("{}", 401));
    std::shared_ptr<net::DataTask> waiting;
    auto second = send("https://h/401", net::Validation::SuccessfulStatus, &waiting);
    ASSERT_TRUE(waitFor([&] { return asked.load(); }));
    waiting->cancel();
    // The answer asks for a resend, but the task has already been cancelled, so the cancel must
    // win.
    held(true, 0);
    // The condition is never true, so the main queue runs for the full 0.05. That gives a wrong
    // resend or a second response time to show up before the checks.
    test::runMainQueueUntil([] { return false; }, 0.05);
    ASSERT_EQ(second->responses.size(), 1u);
    EXPECT_EQ(second->response().error->kind, net::Error::Kind::Cancelled);
    EXPECT_EQ(transport->requests().size(), 2u) << "a cancelled request is not sent again";

    // After the reply: nothing changes.
    transport->enqueue(net::FakeReply::json("{}"));
    std::shared_ptr<net::DataTask> done;
    auto third = send("https://h/ok", net::Validation::SuccessfulStatus, &done);
    clock.runUntilIdle();
    // The task has already delivered its 200, so this cancel must neither replace that response
    // nor add a second one.
    done->cancel();
    clock.runUntilIdle();
    ASSERT_EQ(third->responses.size(), 1u);
    EXPECT_EQ(third->response().status, 200);
}

TEST_F(SessionTest, aSessionThatGoesEndsTheRequestsWaitingForItsRetrier)
{
    std::atomic<int> asked = 0;
    retrier->decide = [&](ScriptedRetrier::Call const&, net::RequestRetrier::Completion) { ++asked; }; // never answers
    transport->enqueue(net::FakeReply::json("{}", 401));
    transport->enqueue(net::FakeReply::json("{}", 503));
    auto unauthorized = send("https://h/a");
    auto unavailable = send("https://h/b");
    // Both failures must have reached the retrier before the session goes; otherwise the test
    // would not cover requests that wait for an answer.
    ASSERT_TRUE(waitFor([&] { return asked.load() == 2; }));
    session->finishTasksAndInvalidate();
    // Drops the fixture's own reference while both answers are outstanding. The requests then end
    // with the failure they already had, 401 and 503, and not as cancelled.
    session.reset();
    ASSERT_TRUE(waitFor([&] { return unauthorized->responses.size() == 1 && unavailable->responses.size() == 1; }))
        << "nothing waits forever";
    EXPECT_EQ(unauthorized->response().status, 401) << "the failure the retrier was asked about";
    EXPECT_EQ(unavailable->response().status, 503);
    session = net::Session::make(configuration(), transport); // for the fixture's teardown
}

TEST_F(SessionTest, finishTasksAndInvalidateLetsRunningRequestsEndAndRefusesNewOnes)
{
    auto slow = net::FakeReply::json("{}");
    // The delay runs on the manual clock, so the request stays in the transport through both
    // runUntilIdle() calls and ends when the clock advances by 1.
    slow.delay = 1;
    transport->enqueue(slow);
    auto running = send("https://h/slow");
    clock.runUntilIdle();
    session->finishTasksAndInvalidate();
    // A refused request still gets a response through its callback, with an error. It never
    // reaches the transport, which is why one request is counted at the end.
    auto late = send("https://h/late");
    clock.runUntilIdle();
    EXPECT_EQ(late->response().error->kind, net::Error::Kind::SessionInvalidated);
    EXPECT_FALSE(running->done());
    clock.advance(1);
    EXPECT_EQ(running->response().status, 200);
    EXPECT_EQ(transport->requests().size(), 1u);
}

TEST_F(SessionTest, invalidateAndCancelEndsRequestsWaitingForTheRetrier)
{
    std::atomic<bool> asked = false;
    retrier->decide = [&](ScriptedRetrier::Call const&, net::RequestRetrier::Completion) { asked = true; }; // never answers
    transport->enqueue(net::FakeReply::json("{}", 401));
    transport->enqueue(net::FakeReply::hang());
    auto waiting = send("https://h/401");
    // The first request must be with the retrier before the second is sent, so that the cancel
    // meets one request waiting there and one in the transport.
    ASSERT_TRUE(waitFor([&] { return asked.load(); }));
    auto hanging = send("https://h/hang");
    clock.runUntilIdle();
    EXPECT_FALSE(waiting->done()) << "an unanswered retry keeps its request pending";

    session->invalidateAndCancel();
    clock.runUntilIdle();
    EXPECT_EQ(waiting->response().error->kind, net::Error::Kind::Cancelled);
    EXPECT_EQ(hanging->response().error->kind, net::Error::Kind::Cancelled);
    // Both requests must also leave the session's own count, not just deliver their responses.
    EXPECT_EQ(session->runningCount(), 0u);
}

TEST_F(SessionTest, requestsMayBeMadeFromAnotherThread)
{
    transport->enqueue(net::FakeReply::json("{}"));
    auto outcome = std::make_shared<Outcome>();
    std::thread caller([&] {
        // The returned task is not kept, so this also shows that a request completes without its
        // caller holding on to it.
        session->dataTask(net::Request::get("https://h/from-thread"),
                          [outcome](net::Response const& response) { outcome->responses.push_back(response); });
    });
    // The thread is joined before the wait, so the request has been handed over and the Outcome is
    // then read on the test's thread alone.
    caller.join();
    ASSERT_TRUE(waitFor([&] { return outcome->done(); }));
    EXPECT_EQ(transport->requests().at(0).url, "https://h/from-thread");
}

}
