// Counts heap allocations of the whole benchmark binary (kept apart so the replaced
// operators are not inlined into library code).
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations { 0 };
}

long allocationCount() { return allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
