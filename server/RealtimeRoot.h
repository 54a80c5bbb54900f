// RealtimeRoot.h - the realtime database's root, which the stream sends whole on every change.
#pragma once

#include "platform/json/Dict.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace server {

/// The root value and a version that grows with every change. Stream handlers wait for a
/// newer version; `shutdown` wakes them all so that the server can stop. Safe from any thread.
class RealtimeRoot {
public:
    RealtimeRoot();

    void set(Dict root);
    /// Merges the members of `changes` into the root (an object).
    void merge(Dict const& changes);
    std::pair<std::uint64_t, Dict> current() const;
    /// The root once its version passes `seenVersion`; nothing on time-out, shutdown, or a
    /// `wake` that finds `givenUp` true.
    std::optional<std::pair<std::uint64_t, Dict>> waitForChange(std::uint64_t seenVersion,
                                                                std::chrono::milliseconds timeout,
                                                                std::function<bool()> const& givenUp = {}) const;
    /// Has every waiter ask its `givenUp` again (a stream whose peer left ends at once).
    void wake() const;
    void shutdown();
    void reopen();
    bool isShutDown() const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    Dict root_;
    std::uint64_t version_ = 1;
    bool shutDown_ = false;
};

}
