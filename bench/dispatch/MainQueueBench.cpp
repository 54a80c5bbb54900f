#include "platform/dispatch/MainQueue.h"

#include <benchmark/benchmark.h>

// One hop through the main queue: queue a small closure, run it.
static void mainQueueHop(benchmark::State& state)
{
    dispatch::MainQueue queue;
    int counter = 0;
    for (auto _ : state) {
        queue.async([&counter] { ++counter; });
        queue.runUntilIdle();
    }
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(mainQueueHop);
