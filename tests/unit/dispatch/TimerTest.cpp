/*
 * Runs timers on the main queue under a hand-driven clock, so whole seconds pass without waiting.
 * A timer's block gets the timer itself and may end it; invalidating or a one-shot's firing ends
 * the ticks. The ownership checks use a weak pointer and a counter of live captures.
 */
#include "platform/dispatch/Timer.h"

#include "platform/dispatch/MainQueue.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

namespace {

// Copies count too, and moves fall back to the copy constructor, so `alive` is the number of
// instances still held anywhere.
struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    Counted(Counted const&) { ++alive; }
    ~Counted() { --alive; }
};

TEST(Timer, repeatingTimerTicksOncePerSecondUntilInvalidated)
{
    test::ManualClockScope clock;
    int ticks = 0;
    auto timer = dispatch::Timer::scheduledTimer(1.0, true, [&](dispatch::Timer&) { ++ticks; });
    // Half a second in, each later check falls midway between two ticks, clear of the edge.
    clock.advance(0.5);
    EXPECT_EQ(ticks, 0);
    for (int second = 1; second <= 3; ++second) {
        clock.advance(1);
        EXPECT_EQ(ticks, second);
    }
    timer->invalidate();
    clock.advance(5);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer->isValid());
}

TEST(Timer, blockCanInvalidateItsOwnTimerAndOneShotEndsAfterFiring)
{
    test::ManualClockScope clock;
    int ticks = 0;
    int oneShotTicks = 0;
    dispatch::Timer::scheduledTimer(1.0, true, [&](dispatch::Timer& timer) {
        if (++ticks == 2)
            timer.invalidate();
    });
    // Weak, so the test itself does not keep the timer alive.
    std::weak_ptr<dispatch::Timer> oneShot = dispatch::Timer::scheduledTimer(2.0, false, [&](dispatch::Timer&) { ++oneShotTicks; });
    EXPECT_FALSE(oneShot.expired()) << "the queue keeps a scheduled timer alive";
    clock.advance(10);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(oneShotTicks, 1);
    EXPECT_TRUE(oneShot.expired()) << "a fired one-shot timer is released";
}

TEST(Timer, invalidateReleasesWhatTheBlockCaptured)
{
    test::ManualClockScope clock;
    auto timer = dispatch::Timer::scheduledTimer(1.0, true, [held = Counted()](dispatch::Timer&) {});
    EXPECT_EQ(Counted::alive, 1);
    timer->invalidate();
    EXPECT_EQ(Counted::alive, 0);
}

}
