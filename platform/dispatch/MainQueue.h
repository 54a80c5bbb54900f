// MainQueue.h - the one thread of the app: immediate work, delayed work, timers.
#pragma once

#include "platform/dispatch/Clock.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace dispatch {

class Timer;

/// Stands in for the platform's main dispatch queue and main run loop.
/// Everything of the app runs here; worker threads hand results over with `post`.
/// The clock is real in the app and manual in tests, where `advance` moves time.
class MainQueue {
public:
    using Work = std::function<void()>;

    /// The process's main queue.
    static MainQueue& main();

    MainQueue();
    ~MainQueue();
    MainQueue(MainQueue const&) = delete;
    MainQueue& operator=(MainQueue const&) = delete;

    /// Runs `work` on a later turn of the queue, after the work queued before it.
    void async(Work work);
    /// Runs `work` once `delay` has passed on the queue's clock.
    void asyncAfter(Duration delay, Work work);
    void asyncAfter(double delaySeconds, Work work) { asyncAfter(seconds(delaySeconds), std::move(work)); }
    /// Like `async`, from any thread; wakes a waiting `run()`.
    void post(Work work);

    /// Runs all work that is due now, and the batch hooks after it, until nothing is due.
    /// Returns how many items ran. Does nothing when called from inside the queue's own work.
    size_t runUntilIdle();
    /// Manual clock only: moves time forward, running what falls due in order, each at its own instant.
    void advance(Duration by);
    void advance(double bySeconds) { advance(seconds(bySeconds)); }
    /// Real clock only: runs work as it falls due until `stop()`.
    void run();
    /// Ends `run()`; safe from any thread.
    void stop();

    /// Drops every pending item and timer (a test's fresh start).
    void reset();
    /// The number of items waiting, delayed ones included.
    size_t pendingCount() const;

    Clock& clock() { return *clock_; }
    Time now() const { return clock_->now(); }
    /// Installs a clock; returns the previous one.
    std::unique_ptr<Clock> setClock(std::unique_ptr<Clock> clock);

    /// Registers work that runs after each batch of items (the UI's layout pass goes here).
    int addBatchHook(Work hook);
    void removeBatchHook(int id);

    /// Whether the caller is on the thread that runs the queue.
    bool isMainThread() const { return std::this_thread::get_id() == mainThread_; }
    /// Makes the calling thread the queue's thread (the app's main, or a test).
    void adoptCurrentThread() { mainThread_ = std::this_thread::get_id(); }

private:
    friend class Timer;
    struct Key {
        Time time;
        uint64_t sequence;
        bool operator<(Key const& other) const
        {
            return time != other.time ? time < other.time : sequence < other.sequence;
        }
    };

    void schedule(Time at, Work work);
    bool runOne(Time now);
    void runBatchHooks();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Work> ready_;
    std::map<Key, Work> delayed_;
    uint64_t sequence_ = 0;
    std::map<int, Work> batchHooks_;
    int nextHookId_ = 1;
    std::unique_ptr<Clock> clock_;
    std::thread::id mainThread_;
    bool running_ = false;
    bool stopRequested_ = false;
};

}
