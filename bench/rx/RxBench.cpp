#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"

#include <benchmark/benchmark.h>

// Defined in AllocationCounter.cpp, which replaces the global operator new.
long allocationCount();

namespace {

// Heap allocations per event, over a fixed batch outside the timed loop.
template<class Send>
void reportAllocations(benchmark::State& state, Send const& send)
{
    constexpr int events = 1000;
    long before = allocationCount();
    for (int i = 0; i < events; ++i)
        send();
    state.counters["allocs/event"] = static_cast<double>(allocationCount() - before) / events;
}

// One event through map -> distinctUntilChanged -> shareReplay(1) to `observers` subscribers.
void mapDistinctShareReplay(benchmark::State& state)
{
    rx::PublishSubject<int> source;
    auto output = source.map([](int value) { return value * 2; }).distinctUntilChanged().shareReplay(1);
    rx::DisposeBag bag;
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i)
        output.subscribe([&sum](int value) { sum += value; }).disposed(bag);
    int value = 0;
    auto send = [&] { source.onNext(++value); };
    for (auto _ : state)
        send();
    reportAllocations(state, send);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(mapDistinctShareReplay)->Arg(1)->Arg(2);

// The same chain when the value repeats: distinctUntilChanged stops it.
void mapDistinctShareReplayRepeated(benchmark::State& state)
{
    rx::PublishSubject<int> source;
    auto output = source.map([](int value) { return value * 2; }).distinctUntilChanged().shareReplay(1);
    rx::DisposeBag bag;
    long sum = 0;
    output.subscribe([&sum](int value) { sum += value; }).disposed(bag);
    auto send = [&] { source.onNext(1); };
    for (auto _ : state)
        send();
    reportAllocations(state, send);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(mapDistinctShareReplayRepeated);

// A relay's value straight to one subscriber: the floor under every chain.
void relayToSubscriber(benchmark::State& state)
{
    rx::BehaviorRelay<int> relay { 0 };
    rx::DisposeBag bag;
    long sum = 0;
    relay.subscribe([&sum](int value) { sum += value; }).disposed(bag);
    int value = 0;
    auto send = [&] { relay.accept(++value); };
    for (auto _ : state)
        send();
    reportAllocations(state, send);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(relayToSubscriber);

// combineLatest of two relays into a selector, the shape of a form's "enabled" output.
void combineLatestOfTwo(benchmark::State& state)
{
    rx::BehaviorRelay<int> amount { 0 };
    rx::BehaviorRelay<bool> busy { false };
    auto enabled = rx::combineLatest(amount, busy, [](int a, bool b) { return a > 0 && !b; }).distinctUntilChanged();
    rx::DisposeBag bag;
    long count = 0;
    enabled.subscribe([&count](bool) { ++count; }).disposed(bag);
    int value = 0;
    auto send = [&] { amount.accept(++value); };
    for (auto _ : state)
        send();
    reportAllocations(state, send);
    benchmark::DoNotOptimize(count);
}
BENCHMARK(combineLatestOfTwo);

}
