/*
 * Tests the operators that depend on the main queue or on time, with a manual clock in place of
 * waiting. Each test opens a clock scope, subscribes and then moves time or drains the queue;
 * nothing scheduled arrives until it does so. Checks just before and at a due time pin the exact
 * boundaries.
 */
#include "platform/dispatch/MainQueue.h"
#include "platform/rx/Subjects.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/Recorder.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// Takes chrono durations, while the calls on the clock scope in these tests pass seconds as plain
// numbers.
void advance(dispatch::Duration by) { dispatch::MainQueue::main().advance(by); }

TEST(Timing, observeOnDeliversOnlyWhenTheMainQueueRuns)
{
    test::ManualClockScope clock;
    rx::PublishSubject<int> replies;
    Recorder<int> delivered(replies.observeOn(rx::MainScheduler::instance));
    replies.onNext(1);
    replies.onCompleted();
    // Both the value and the completion are queued, and they come out in that order when the queue
    // runs.
    EXPECT_TRUE(delivered.values().empty());
    clock.runUntilIdle();
    EXPECT_EQ(delivered.values(), std::vector { 1 });
    EXPECT_TRUE(delivered.completed());

    Recorder<int> dropped(rx::just(2).observeOn(rx::MainScheduler::instance));
    // The value is already queued here, so disposal has to stop a delivery that is under way.
    dropped.dispose();
    clock.runUntilIdle();
    EXPECT_TRUE(dropped.values().empty()) << "disposed before the queue ran";
}

TEST(Timing, subscribeOnSubscribesOnALaterTurn)
{
    test::ManualClockScope clock;
    Recorder<int> later(rx::just(1).subscribeOn(rx::MainScheduler::instance));
    EXPECT_TRUE(later.values().empty());
    clock.runUntilIdle();
    EXPECT_EQ(later.values(), std::vector { 1 });
}

TEST(Timing, aRepeatingIntervalTicksOncePerPeriodUntilDisposed)
{
    test::ManualClockScope clock;
    Recorder<int> ticks(rx::interval(1.0));
    // Puts the checks midway between ticks: the clock then reads 1.5, 2.5 and 3.5 s, with one more
    // tick passed each time.
    clock.advance(0.5);
    EXPECT_TRUE(ticks.values().empty());
    for (int second = 1; second <= 3; ++second) {
        clock.advance(1);
        EXPECT_EQ(ticks.values().size(), static_cast<size_t>(second));
    }
    EXPECT_EQ(ticks.values(), (std::vector { 0, 1, 2 }));
    ticks.dispose();
    clock.advance(5);
    EXPECT_EQ(ticks.values().size(), 3u);

    Recorder<int> once(rx::timer(2s));
    // The timer counts from its own subscription, not from the clock's start: silent at 1999 ms,
    // due at 2000.
    advance(1999ms);
    EXPECT_TRUE(once.values().empty());
    advance(1ms);
    EXPECT_EQ(once.values(), std::vector { 0 });
    EXPECT_TRUE(once.completed());
}

TEST(Timing, debounceThrottleAndDelayOnTheManualClock)
{
    test::ManualClockScope clock;
    rx::PublishSubject<std::string> typed;
    Recorder<std::string> debounced(typed.debounce(0.3));
    Recorder<std::string> throttled(typed.throttle(1.0));
    Recorder<std::string> delayed(typed.delay(500ms));

    // Values arrive at 0, 100 and 200 ms. Each one restarts the debounce, so "123" is due at 200 +
    // 300 = 500, the same moment as the delayed "1".
    typed.onNext("1");
    advance(100ms);
    typed.onNext("12");
    advance(100ms);
    typed.onNext("123");
    EXPECT_EQ(throttled.values(), std::vector<std::string> { "1" }) << "the first value goes at once";
    // The clock now reads 490, 10 ms before both are due.
    advance(290ms);
    EXPECT_TRUE(debounced.values().empty());
    EXPECT_TRUE(delayed.values().empty());
    advance(10ms);
    EXPECT_EQ(debounced.values(), std::vector<std::string> { "123" });
    EXPECT_EQ(delayed.values(), std::vector<std::string> { "1" });
    // At 1500 the throttle's window from 0 to 1000 has closed with "123" as its latest value, and
    // "12" is skipped.
    advance(1s);
    EXPECT_EQ(throttled.values(), (std::vector<std::string> { "1", "123" })) << "the latest value at the window's end";
    EXPECT_EQ(delayed.values(), (std::vector<std::string> { "1", "12", "123" }));

    typed.onNext("1234");
    typed.onCompleted();
    EXPECT_EQ(debounced.values().back(), "1234") << "completion sends the waiting value at once";
    EXPECT_TRUE(debounced.completed());
    // The delay holds back completion as well as values, for the same 500 ms.
    EXPECT_FALSE(delayed.completed());
    advance(500ms);
    EXPECT_TRUE(delayed.completed());
}

}
