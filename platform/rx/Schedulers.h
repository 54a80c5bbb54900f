// Schedulers.h - where streams deliver and wait: the main queue and its clock.
#pragma once

#include "platform/rx/Disposable.h"

#include <chrono>
#include <functional>

namespace rx {

/// Durations as the main queue counts them (the same type as dispatch::Duration).
using Duration = std::chrono::nanoseconds;

/// Seconds as the toolkit counts them, to a duration (converted as the main queue converts them).
Duration seconds(double value);

/// The main queue as a place to deliver (observeOn) or subscribe (subscribeOn).
struct MainScheduler {
    static MainScheduler const instance;
};
inline MainScheduler const MainScheduler::instance {};

namespace detail {

bool isMainThread();
/// Queues `work` on the main queue; safe from any thread.
void scheduleOnMain(std::function<void()> work);
/// Runs `work` once after `delay` on the main queue's clock; disposing cancels and releases it.
Disposable scheduleAfter(Duration delay, std::function<void()> work);
/// Runs `work` at `first`, then every `period`; disposing stops and releases it.
Disposable schedulePeriodic(Duration first, Duration period, std::function<void()> work);
/// The main queue's clock.
std::chrono::system_clock::time_point now();

}

}
