/*
 * Puts one-shot and repeating work on the main queue. In both cases the queued closure and the
 * returned Disposable share a heap state. Disposing doesn't withdraw the queued item; it empties
 * or flags that state, so the item does nothing when it comes due.
 */
#include "platform/rx/Schedulers.h"

#include "platform/dispatch/MainQueue.h"

#include <memory>
#include <utility>

namespace rx {

Duration seconds(double value) { return dispatch::seconds(value); }

}

namespace rx::detail {

bool isMainThread() { return dispatch::MainQueue::main().isMainThread(); }

void scheduleOnMain(std::function<void()> work) { dispatch::MainQueue::main().async(std::move(work)); }

std::chrono::system_clock::time_point now() { return dispatch::MainQueue::main().now(); }

Disposable scheduleAfter(Duration delay, std::function<void()> work)
{
    // The queue keeps its item until due; the cell lets a cancel release the work at once.
    auto cell = std::make_shared<std::function<void()>>(std::move(work));
    dispatch::MainQueue::main().asyncAfter(delay, [cell] {
        // Moving the work out first means a dispose from inside it clears only the empty cell, not
        // the function being run.
        if (auto run = std::exchange(*cell, nullptr))
            run();
    });
    return Disposable::create([cell] { *cell = nullptr; });
}

namespace {

struct Periodic {
    std::function<void()> work;
    Duration period;
    std::chrono::system_clock::time_point due;
    // Set while work runs, because clearing a std::function during its own call would destroy the
    // captures it is using.
    bool running = false;
    bool cancelled = false;

    void cancel()
    {
        cancelled = true;
        if (!running) // else released once the tick is over
            work = nullptr;
    }
};

void scheduleTick(std::shared_ptr<Periodic> const& periodic)
{
    auto& queue = dispatch::MainQueue::main();
    queue.asyncAfter(periodic->due - queue.now(), [periodic] {
        if (periodic->cancelled)
            return;
        auto now = dispatch::MainQueue::main().now();
        periodic->due += periodic->period;
        // With period 100 and due 100, a tick run at 350 moves due to 200, then 300, and stops as
        // 400 is still ahead: the tick at 200 is skipped.
        while (periodic->due + periodic->period <= now)
            periodic->due += periodic->period; // a late real clock skips ticks instead of bursting
        scheduleTick(periodic);
        periodic->running = true;
        periodic->work();
        periodic->running = false;
        if (periodic->cancelled)
            periodic->work = nullptr;
    });
}

}

Disposable schedulePeriodic(Duration first, Duration period, std::function<void()> work)
{
    // A zero or negative period would also keep the catch-up loop in scheduleTick from ending.
    if (period <= Duration::zero())
        period = std::chrono::microseconds(100); // as the toolkit's timers treat a non-positive interval
    auto periodic = std::make_shared<Periodic>(Periodic { std::move(work), period, now() + first });
    scheduleTick(periodic);
    return Disposable::create([periodic] { periodic->cancel(); });
}

}
