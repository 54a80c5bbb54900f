// FakeRealtimeDatabase.cpp - publications through the main queue.
#include "platform/services/FakeRealtimeDatabase.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"

namespace services {

FakeRealtimeDatabase::FakeRealtimeDatabase()
    : alive_(std::make_shared<bool>(true))
{
}

FakeRealtimeDatabase::~FakeRealtimeDatabase() = default;

RealtimeDatabase::Handle FakeRealtimeDatabase::observeRoot(Observer observer)
{
    auto handle = nextHandle_++;
    observers_[handle] = std::move(observer);
    // A late observer still gets the current content, queued like any publication and not from
    // inside this call.
    if (root_)
        deliver(handle, *root_);
    return handle;
}

void FakeRealtimeDatabase::removeObserver(Handle handle)
{
    observers_.erase(handle);
}

void FakeRealtimeDatabase::publish(Dict const& root)
{
    root_ = std::make_unique<Dict>(root);
    for (auto const& [handle, observer] : observers_)
        deliver(handle, root);
}

void FakeRealtimeDatabase::deliver(Handle handle, Dict const& root)
{
    // The root is captured by value, so each delivery carries its own publication even if another
    // follows before the queue runs. The handle is looked up only then: an observer removed
    // meanwhile hears nothing.
    dispatch::MainQueue::main().async([this, alive = std::weak_ptr<bool>(alive_), handle, root] {
        // Must come before any use of `this`, which may be gone by now.
        if (alive.expired())
            return;
        if (auto found = observers_.find(handle); found != observers_.end()) {
            // A copy, since the observer may remove itself while it runs, which would destroy the
            // function in the map.
            auto observer = found->second;
            observer(root);
        }
    });
}

}
