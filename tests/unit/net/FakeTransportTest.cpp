/*
 * Sends requests through a scripted transport and checks what it records and how it answers.
 * Queued replies are used in order, then a handler if one is set, and otherwise the request fails.
 * Answers arrive through the main queue, so a test has to turn the queue or advance the clock
 * before it reads a result.
 */
#include "platform/net/FakeTransport.h"

#include "platform/net/Request.h"
#include "platform/net/Response.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct FakeTransportTest : ::testing::Test {
    // Declared before the transport, so the clock is still there when the transport is destroyed.
    test::ManualClockScope clock;
    net::FakeTransport transport;

    // Starts a request and files its answer under the order of sending, counted from 0, for
    // result() to read later. The returned copy shows only what was there at once, which should be
    // nothing.
    std::optional<net::Response> send(net::Request request, net::TaskId* id = nullptr)
    {
        // Shared between the callback and `results`, so an answer that comes after this call
        // returns still has a place to land.
        auto reply = std::make_shared<std::optional<net::Response>>();
        auto taskId = transport.start(std::move(request), [reply](net::Response response) { *reply = std::move(response); });
        if (id)
            *id = taskId;
        results.push_back(reply);
        return *reply; // never answered synchronously
    }
    std::optional<net::Response> const& result(size_t index) const { return *results.at(index); }

    std::vector<std::shared_ptr<std::optional<net::Response>>> results;
};

TEST_F(FakeTransportTest, recordsEveryRequestAndAnswersInScriptOrder)
{
    transport.enqueue(net::FakeReply::json(R"({"status":true})"));
    transport.enqueue(net::FakeReply::failure(net::Error::Kind::TimedOut));
    net::Request post;
    post.method = "POST";
    post.url = "https://h/a";
    post.headers.set("Authorization", "Bearer t");
    post.body = "x=1";

    EXPECT_FALSE(send(post)) << "answers come on a later turn";
    send(net::Request::get("https://h/b"));
    // The third request for two scripted replies, with no handler set.
    send(net::Request::get("https://h/c"));
    clock.runUntilIdle();

    ASSERT_EQ(transport.requests().size(), 3u);
    auto const& first = transport.requests()[0];
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.url, "https://h/a");
    // Set as "Authorization" and read in lower case: header names match without regard to case.
    EXPECT_EQ(first.headers.value("authorization"), "Bearer t");
    EXPECT_EQ(first.body, "x=1");

    EXPECT_EQ(result(0)->status, 200);
    EXPECT_EQ(result(0)->body, R"({"status":true})");
    EXPECT_EQ(result(0)->headers.value("Content-Type"), "application/json");
    EXPECT_FALSE(result(0)->error);
    EXPECT_EQ(result(1)->error->kind, net::Error::Kind::TimedOut);
    EXPECT_EQ(result(1)->status, 0);
    ASSERT_TRUE(result(2)->error) << "an unscripted request fails loudly";
    EXPECT_EQ(result(2)->error->kind, net::Error::Kind::Other);
}

TEST_F(FakeTransportTest, handlerAnswersWhenTheScriptIsEmpty)
{
    // No reply is queued here, so both requests reach the handler, and the URL's ending picks the
    // status.
    transport.setHandler([](net::FakeTransport::Recorded const& request) {
        return net::FakeReply::json("{}", request.url.ends_with("/missing") ? 404 : 200);
    });
    send(net::Request::get("https://h/ok"));
    send(net::Request::get("https://h/missing"));
    clock.runUntilIdle();
    EXPECT_EQ(result(0)->status, 200);
    EXPECT_EQ(result(1)->status, 404);
}

TEST_F(FakeTransportTest, delaysOnTheMainQueueClockAndHangsUntilCancelled)
{
    auto slow = net::FakeReply::json("{}");
    slow.delay = 2;
    transport.enqueue(slow);
    transport.enqueue(net::FakeReply::hang());
    // Only the id can end the hanging request, so send() has to hand it out.
    net::TaskId hanging = 0;
    send(net::Request::get("https://h/slow"));
    send(net::Request::get("https://h/hang"), &hanging);

    clock.advance(1.9);
    EXPECT_FALSE(result(0));
    clock.advance(0.1);
    EXPECT_EQ(result(0)->status, 200);

    // An hour on the manual clock passes at once; the hanging request must still be pending after
    // it.
    clock.advance(3600);
    EXPECT_FALSE(result(1));
    EXPECT_EQ(transport.pendingCount(), 1u);
    transport.cancel(hanging);
    // Cancelling also answers by way of the queue, so it has to turn before the error can be read.
    clock.runUntilIdle();
    EXPECT_EQ(result(1)->error->kind, net::Error::Kind::Cancelled);
    EXPECT_EQ(transport.pendingCount(), 0u);
}

TEST_F(FakeTransportTest, invalidationRefusesNewRequestsAndCancelRunsThem)
{
    // A hanging reply keeps the first request running until the invalidation, which tells a
    // cancelled request from a refused one.
    transport.enqueue(net::FakeReply::hang());
    send(net::Request::get("https://h/running"));
    transport.invalidateAndCancel();
    send(net::Request::get("https://h/late"));
    clock.runUntilIdle();
    EXPECT_EQ(result(0)->error->kind, net::Error::Kind::Cancelled);
    EXPECT_EQ(result(1)->error->kind, net::Error::Kind::SessionInvalidated);
    EXPECT_EQ(transport.requests().size(), 1u) << "a refused request is not recorded as sent";
}

}
