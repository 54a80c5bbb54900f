// Reachability.h - whether the device can reach the internet at all.
#pragma once

#include <memory>

namespace net {

/// General internet reachability (no particular host), asked afresh at each call.
class Reachability {
public:
    virtual ~Reachability();
    virtual bool isReachable() const = 0;

    /// The test the app asks: the system's, unless a test installed another.
    static std::shared_ptr<Reachability> current();
    /// Installs a test's reachability (nullptr: the system's again); returns the previous one.
    static std::shared_ptr<Reachability> install(std::shared_ptr<Reachability> reachability);
};

}
