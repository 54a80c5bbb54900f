/*
 * Queues work on the process-wide main queue and checks when, in what order and on which thread it
 * runs. Most tests drive time by hand: blocks write to a log, and advancing the clock or running
 * until idle lets them run. The queue outlives each test, so blocks and hooks that capture a
 * test's locals must have run or been removed before it ends.
 */
#include "platform/dispatch/MainQueue.h"

#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using dispatch::MainQueue;

namespace {

class MainQueueTest : public ::testing::Test {
protected:
    test::ManualClockScope clock;
    MainQueue& queue = MainQueue::main();
    std::vector<std::string> log;
};

TEST_F(MainQueueTest, runsImmediateWorkInOrderAndWorkQueuedByWorkInALaterTurn)
{
    queue.async([&] {
        log.push_back("a");
        // Queued while "a" runs, so it lands behind "b", yet the same runUntilIdle still reaches
        // it and counts it as the third.
        queue.async([&] { log.push_back("c"); });
    });
    queue.async([&] { log.push_back("b"); });
    EXPECT_TRUE(log.empty()) << "nothing runs until the queue turns";
    EXPECT_EQ(queue.runUntilIdle(), 3u);
    EXPECT_EQ(log, (std::vector<std::string> { "a", "b", "c" }));
}

TEST_F(MainQueueTest, delayedWorkRunsAtItsInstantInTimeOrder)
{
    // The division drops fractions of a second, so "2s at 2" shows that the block saw its own due
    // time, not the 5.999 s the clock ends at.
    queue.asyncAfter(2.0, [&] { log.push_back("2s at " + std::to_string((queue.now() - clock.utc(2026, 12, 1, 10)).count() / 1'000'000'000)); });
    queue.asyncAfter(1.0, [&] { log.push_back("1s"); });
    queue.asyncAfter(1.0, [&] { log.push_back("1s again"); });
    clock.advance(0.999);
    EXPECT_TRUE(log.empty());
    clock.advance(5);
    EXPECT_EQ(log, (std::vector<std::string> { "1s", "1s again", "2s at 2" }));
    EXPECT_EQ(queue.now(), clock.utc(2026, 12, 1, 10, 0, 5) + dispatch::seconds(0.999));
}

TEST_F(MainQueueTest, postFromAnotherThreadRunsOnTheQueue)
{
    std::thread::id ranOn;
    std::thread worker([&] { queue.post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first makes sure the block is queued before the queue runs.
    worker.join();
    queue.runUntilIdle();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(queue.isMainThread());
}

TEST_F(MainQueueTest, batchHookRunsAfterEachBatchOnlyWhenWorkRan)
{
    int hooks = 0;
    int id = queue.addBatchHook([&] {
        ++hooks;
        log.push_back("layout");
    });
    queue.runUntilIdle();
    EXPECT_EQ(hooks, 0);
    queue.async([&] { log.push_back("tap"); });
    queue.async([&] { log.push_back("edit"); });
    queue.runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string> { "tap", "edit", "layout" }));
    // The hook captures locals of this test, and the queue lives on.
    queue.removeBatchHook(id);
}

TEST_F(MainQueueTest, realRunLoopStopsFromAnotherThread)
{
    auto previous = queue.setClock(std::make_unique<dispatch::RealClock>());
    bool delayedRan = false;
    queue.asyncAfter(0.01, [&] { delayedRan = true; });
    // The stop comes after 50 ms, well past the 10 ms block, and is posted so that it runs on the
    // queue's own thread.
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        queue.post([&] { queue.stop(); });
    });
    queue.run();
    stopper.join();
    EXPECT_TRUE(delayedRan);
    queue.setClock(std::move(previous));
}

// The tests build the libraries with their asserts: a misuse that only an assert catches fails
// here rather than passing quietly.
TEST_F(MainQueueTest, advancingTheRealClockStopsAtTheAssert)
{
    // This style starts the test program afresh for the child instead of going on from a bare
    // fork. The clock is swapped only in that child, so nothing needs restoring here.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            queue.setClock(std::make_unique<dispatch::RealClock>());
            queue.advance(1.0);
        },
        "advance needs the manual clock");
}

}
