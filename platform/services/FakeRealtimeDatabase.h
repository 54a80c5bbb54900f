// FakeRealtimeDatabase.h - a realtime database a test fills by hand.
#pragma once

#include "platform/services/RealtimeDatabase.h"

#include <map>
#include <memory>

namespace services {

/// Delivers what the test publishes, on a later turn of the main queue, as the real client
/// does. Every publication is delivered, equal or not: a test says what changes.
class FakeRealtimeDatabase final : public RealtimeDatabase {
public:
    FakeRealtimeDatabase();
    ~FakeRealtimeDatabase() override;

    Handle observeRoot(Observer observer) override;
    void removeObserver(Handle handle) override;

    /// Makes `root` the database's content and delivers it to every observer.
    void publish(Dict const& root);
    /// How many observations are active.
    size_t observerCount() const { return observers_.size(); }

private:
    void deliver(Handle handle, Dict const& root);

    std::shared_ptr<bool> alive_;
    std::map<Handle, Observer> observers_;
    Handle nextHandle_ = 1;
    std::unique_ptr<Dict> root_;
};

}
