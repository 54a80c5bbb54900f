// RealtimeRoot.cpp - a versioned value with waiters.
#include "server/RealtimeRoot.h"

namespace server {

RealtimeRoot::RealtimeRoot()
    : root_(Dict {
        { "is_under_maintenance_iOS", false },
        { "under_maintenance_title", "" },
        { "under_maintenance_message", "" },
    })
{
}

// The value and its version change under one lock, so `current` and `waitForChange` hand out a
// matching pair. Setting an equal root still counts as a change.
void RealtimeRoot::set(Dict root)
{
    {
        std::lock_guard lock(mutex_);
        root_ = std::move(root);
        ++version_;
    }
    // Notified after the lock is let go, so a woken waiter does not run straight into a mutex
    // still held here.
    changed_.notify_all();
}

void RealtimeRoot::merge(Dict const& changes)
{
    {
        std::lock_guard lock(mutex_);
        if (!root_.is_object())
            root_ = Dict::object();
        if (changes.is_object()) {
            // Only the top level merges: a nested object replaces the one under its key whole.
            // When `changes` is no object nothing is written, yet the version still grows.
            for (auto const& [key, value] : changes.items())
                root_[key] = value;
        }
        ++version_;
    }
    changed_.notify_all();
}

std::pair<std::uint64_t, Dict> RealtimeRoot::current() const
{
    std::lock_guard lock(mutex_);
    return { version_, root_ };
}

std::optional<std::pair<std::uint64_t, Dict>> RealtimeRoot::waitForChange(std::uint64_t seenVersion,
                                                                         std::chrono::milliseconds timeout,
                                                                         std::function<bool()> const& givenUp) const
{
    std::unique_lock lock(mutex_);
    // Asked before the first wait too, so a version already newer returns at once. `givenUp` runs
    // with the mutex held and must not call back into this object.
    changed_.wait_for(lock, timeout, [&] { return shutDown_ || version_ > seenVersion || (givenUp && givenUp()); });
    // Shutdown wins over a newer version, and a newer version wins over `givenUp`.
    if (shutDown_ || version_ <= seenVersion)
        return std::nullopt;
    return std::pair { version_, root_ };
}

void RealtimeRoot::wake() const
{
    {
        // Taken so that no waiter between its check and its wait misses the call.
        std::lock_guard lock(mutex_);
    }
    changed_.notify_all();
}

void RealtimeRoot::shutdown()
{
    {
        std::lock_guard lock(mutex_);
        shutDown_ = true;
    }
    changed_.notify_all();
}

void RealtimeRoot::reopen()
{
    std::lock_guard lock(mutex_);
    shutDown_ = false;
}

bool RealtimeRoot::isShutDown() const
{
    std::lock_guard lock(mutex_);
    return shutDown_;
}

}
