#include "platform/dispatch/Timer.h"

#include "platform/dispatch/MainQueue.h"

namespace dispatch {

std::shared_ptr<Timer> Timer::scheduledTimer(double interval, bool repeats, Block block)
{
    return scheduledTimer(MainQueue::main(), interval, repeats, std::move(block));
}

std::shared_ptr<Timer> Timer::scheduledTimer(MainQueue& queue, double interval, bool repeats, Block block)
{
    // The platform treats a non-positive interval as a tiny one.
    if (!(interval > 0))
        interval = 0.0001;
    std::shared_ptr<Timer> timer(new Timer(queue, interval, repeats, std::move(block)));
    timer->scheduleNext(queue.now() + seconds(interval));
    return timer;
}

Timer::Timer(MainQueue& queue, double interval, bool repeats, Block block)
    : queue_(queue)
    , interval_(interval)
    , repeats_(repeats)
    , block_(std::move(block))
{
}

Timer::~Timer() = default;

void Timer::scheduleNext(Time at)
{
    fireDate_ = at;
    // The queue holds the timer strongly while it is scheduled, like a run loop.
    queue_.schedule(at, [self = shared_from_this(), at] {
        if (!self->valid_ || self->fireDate_ != at)
            return;
        if (self->repeats_) {
            Time next = at + seconds(self->interval_);
            Time now = self->queue_.now();
            while (next <= now - seconds(self->interval_))
                next += seconds(self->interval_); // skip missed ticks, as the run loop does
            self->scheduleNext(next);
        }
        self->fire();
    });
}

void Timer::fire()
{
    if (!valid_)
        return;
    auto keepAlive = shared_from_this();
    if (block_) {
        auto block = block_; // the block may invalidate the timer while it runs
        block(*this);
    }
    if (!repeats_)
        invalidate();
}

void Timer::invalidate()
{
    valid_ = false;
    block_ = nullptr;
}

}
