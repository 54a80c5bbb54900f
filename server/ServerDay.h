// ServerDay.h - the stand-in server's one source of today.
#pragma once

#include <chrono>
#include <optional>

namespace server {

/// The server's day: the one it was made with, else the wall clock's (UTC). Every route, store and
/// fixture's "daysAgo" counts from it, so that a test pins one day for all of them. Set once, at
/// construction: safe from any thread.
class ServerDay {
public:
    explicit ServerDay(std::optional<std::chrono::sys_days> pinned = std::nullopt)
        : pinned_(pinned)
    {
    }

    std::chrono::sys_days today() const
    {
        return pinned_.value_or(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    }

private:
    std::optional<std::chrono::sys_days> pinned_;
};

}
