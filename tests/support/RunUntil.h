// RunUntil.h - runs the main queue until a condition holds, for work that other threads post.
#pragma once

#include "platform/dispatch/MainQueue.h"

#include <chrono>
#include <thread>

namespace test {

/// Runs what is due on the main queue, sleeping briefly between turns, until `done()` is true
/// or `seconds` of real time have passed. Returns whether `done()` became true.
template<class Condition>
bool runMainQueueUntil(Condition done, double seconds = 10)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    auto& queue = dispatch::MainQueue::main();
    for (;;) {
        queue.runUntilIdle();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}
