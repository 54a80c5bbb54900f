// FakeReachability.h - reachability a test sets.
#pragma once

#include "platform/net/Reachability.h"

#include <atomic>

namespace net {

/// Reachable until a test says otherwise; counts how often it was asked.
class FakeReachability final : public Reachability {
public:
    explicit FakeReachability(bool reachable = true);
    bool isReachable() const override;
    void setReachable(bool reachable) { reachable_ = reachable; }
    int checkCount() const { return checks_; }

private:
    std::atomic<bool> reachable_;
    mutable std::atomic<int> checks_ { 0 };
};

}
