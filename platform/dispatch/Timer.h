// Timer.h - one-shot and repeating timers on the main queue.
#pragma once

#include "platform/dispatch/Clock.h"

#include <functional>
#include <memory>

namespace dispatch {

class MainQueue;

/// Stands in for the platform's run-loop timer. The queue keeps a scheduled timer alive
/// until it is invalidated (or, for a one-shot timer, has fired), as the run loop does.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    using Block = std::function<void(Timer&)>;

    /// Schedules a timer on the main queue; a repeating one fires every `interval` seconds.
    static std::shared_ptr<Timer> scheduledTimer(double interval, bool repeats, Block block);
    static std::shared_ptr<Timer> scheduledTimer(MainQueue& queue, double interval, bool repeats, Block block);

    ~Timer();

    /// Runs the block now; a one-shot timer is invalidated by it, a repeating one keeps its schedule.
    void fire();
    /// Stops the timer for good and releases its block.
    void invalidate();
    bool isValid() const { return valid_; }
    double timeInterval() const { return interval_; }
    bool repeats() const { return repeats_; }

private:
    Timer(MainQueue& queue, double interval, bool repeats, Block block);
    void scheduleNext(Time at);

    MainQueue& queue_;
    double interval_;
    bool repeats_;
    Block block_;
    bool valid_ = true;
    Time fireDate_ {};
};

}
