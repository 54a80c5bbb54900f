/*
 * Feeds one thread from two stores under one mutex: a first-in, first-out list of ready items and
 * a map of delayed items sorted by due time. Producers add to either store and wake the loop.
 * runUntilIdle drains both in batches through runOne and follows each batch with the hooks. run
 * repeats that on the real clock and sleeps in between, while advance repeats it on the manual
 * clock, stepping from one due time to the next.
 */
#include "platform/dispatch/MainQueue.h"

#include <cassert>
#include <vector>

namespace dispatch {

MainQueue& MainQueue::main()
{
    static MainQueue queue;
    return queue;
}

MainQueue::MainQueue()
    : clock_(std::make_unique<RealClock>())
    , mainThread_(std::this_thread::get_id())
{
}

MainQueue::~MainQueue() = default;

void MainQueue::async(Work work)
{
    post(std::move(work));
}

void MainQueue::post(Work work)
{
    {
        std::lock_guard lock(mutex_);
        ready_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void MainQueue::asyncAfter(Duration delay, Work work)
{
    if (delay < Duration::zero())
        delay = Duration::zero();
    schedule(now() + delay, std::move(work));
}

void MainQueue::schedule(Time at, Work work)
{
    {
        std::lock_guard lock(mutex_);
        // The sequence number keeps items due at the same instant in scheduling order; with the
        // time alone as key, emplace would drop the second one.
        delayed_.emplace(Key { at, sequence_++ }, std::move(work));
    }
    wake_.notify_one();
}

bool MainQueue::runOne(Time now)
{
    Work work;
    {
        std::lock_guard lock(mutex_);
        // Ready items go first, even when a delayed item is already overdue.
        if (!ready_.empty()) {
            work = std::move(ready_.front());
            ready_.pop_front();
        } else if (!delayed_.empty() && delayed_.begin()->first.time <= now) {
            work = std::move(delayed_.begin()->second);
            delayed_.erase(delayed_.begin());
        } else {
            return false;
        }
    }
    // Called with the mutex released, so the work may queue more; an empty function is skipped but
    // still counts as an item.
    if (work)
        work();
    return true;
}

void MainQueue::runBatchHooks()
{
    // Copied so that a hook can add or remove hooks without deadlock; one removed during this pass
    // still runs in it.
    std::vector<Work> hooks;
    {
        std::lock_guard lock(mutex_);
        for (auto const& [id, hook] : batchHooks_)
            hooks.push_back(hook);
    }
    for (auto& hook : hooks)
        hook();
}

size_t MainQueue::runUntilIdle()
{
    if (running_)
        return 0;
    running_ = true;
    size_t count = 0;
    for (;;) {
        size_t batch = 0;
        while (runOne(now()))
            ++batch;
        if (batch == 0)
            break;
        count += batch;
        // Hooks may queue work, so another batch follows: three items whose hooks queue one more
        // give batches of 3, 1 and 0, and a count of 4.
        runBatchHooks();
    }
    running_ = false;
    return count;
}

void MainQueue::advance(Duration by)
{
    auto* manual = dynamic_cast<ManualClock*>(clock_.get());
    assert(manual && "advance needs the manual clock");
    if (!manual)
        return;
    Time target = manual->now() + by;
    runUntilIdle();
    // Advancing by 10 s with items due at 3 s and 7 s stops the clock at 3, 7 and then 10.
    for (;;) {
        Time next;
        {
            std::lock_guard lock(mutex_);
            if (delayed_.empty() || delayed_.begin()->first.time > target)
                break;
            next = delayed_.begin()->first.time;
        }
        if (next > manual->now())
            manual->set(next);
        runUntilIdle();
    }
    manual->set(target);
    runUntilIdle();
}

void MainQueue::run()
{
    adoptCurrentThread();
    {
        std::lock_guard lock(mutex_);
        stopRequested_ = false;
    }
    for (;;) {
        runUntilIdle();
        std::unique_lock lock(mutex_);
        if (stopRequested_)
            break;
        // Work posted since the drain has already sent its notification, so waiting now would miss
        // it.
        if (!ready_.empty())
            continue;
        if (delayed_.empty())
            wake_.wait(lock);
        else
            wake_.wait_until(lock, delayed_.begin()->first.time);
        if (stopRequested_)
            break;
    }
}

void MainQueue::stop()
{
    {
        std::lock_guard lock(mutex_);
        stopRequested_ = true;
    }
    wake_.notify_all();
}

void MainQueue::reset()
{
    std::deque<Work> ready;
    std::map<Key, Work> delayed;
    {
        std::lock_guard lock(mutex_);
        ready.swap(ready_);
        delayed.swap(delayed_);
    }
    // Destroyed outside the lock: their captures may queue work on destruction.
}

size_t MainQueue::pendingCount() const
{
    std::lock_guard lock(mutex_);
    return ready_.size() + delayed_.size();
}

std::unique_ptr<Clock> MainQueue::setClock(std::unique_ptr<Clock> clock)
{
    // Delayed items keep their absolute due times, now measured against the new clock.
    std::swap(clock, clock_);
    return clock;
}

int MainQueue::addBatchHook(Work hook)
{
    std::lock_guard lock(mutex_);
    int id = nextHookId_++;
    batchHooks_.emplace(id, std::move(hook));
    return id;
}

void MainQueue::removeBatchHook(int id)
{
    std::lock_guard lock(mutex_);
    batchHooks_.erase(id);
}

}
