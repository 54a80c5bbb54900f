// SystemReachability.h - reachability from the device's network interfaces.
#pragma once

#include "platform/net/Reachability.h"

struct ifaddrs;

namespace net {

/// Reachable when some interface other than loopback is up and running with a routable address
/// (IPv4 outside 127/8 and 169.254/16, IPv6 outside ::1, fe80::/10 and the unspecified address).
class SystemReachability final : public Reachability {
public:
    bool isReachable() const override;

    /// The same test over a given list of interfaces.
    static bool hasRoutableInterface(ifaddrs const* interfaces);
};

}
