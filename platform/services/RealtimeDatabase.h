// RealtimeDatabase.h - the hosted realtime database, as far as the app uses it: the root's value.
#pragma once

#include "platform/json/DictFwd.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace services {

/// Stands in for the hosted realtime-database client: value events at the database root.
/// Observers are called on the main thread with the root's whole content (any JSON value:
/// an object normally, null for an empty database), first soon after subscribing when a value
/// is known and then after every change.
class RealtimeDatabase {
public:
    using Handle = std::uint64_t;
    using Observer = std::function<void(Dict const& root)>;

    /// The process's database, set by `HostedServices::configure()` or by a test; may be null.
    static std::shared_ptr<RealtimeDatabase> database();
    static void setDatabase(std::shared_ptr<RealtimeDatabase> database);

    virtual ~RealtimeDatabase();

    /// observe(.value, with:) at the root. Main thread only.
    virtual Handle observeRoot(Observer observer) = 0;
    /// Ends one observation; unknown handles are ignored. Main thread only.
    virtual void removeObserver(Handle handle) = 0;
};

}
