/*
 * Walks the system's list of network interfaces and stops at the first usable one. The link flags
 * are checked before the address, and the answer is computed afresh on each call, so nothing is
 * cached between calls.
 */
#include "platform/net/SystemReachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace net {

static bool isRoutable(sockaddr const* address)
{
    // An entry can come without an address, so null counts as not routable.
    if (!address)
        return false;
    if (address->sa_family == AF_INET) {
        uint32_t ip = ntohl(reinterpret_cast<sockaddr_in const*>(address)->sin_addr.s_addr);
        bool loopback = (ip >> 24) == 127;
        bool linkLocal = (ip >> 16) == 0xA9FE; // 169.254/16
        return ip != 0 && !loopback && !linkLocal;
    }
    if (address->sa_family == AF_INET6) {
        auto const& ip = reinterpret_cast<sockaddr_in6 const*>(address)->sin6_addr;
        // The /10 prefix covers the first byte and the top two bits of the second, so fe9a::
        // matches too: 0x9A & 0xC0 is 0x80.
        bool linkLocal = ip.s6_addr[0] == 0xFE && (ip.s6_addr[1] & 0xC0) == 0x80;
        return !IN6_IS_ADDR_LOOPBACK(&ip) && !IN6_IS_ADDR_UNSPECIFIED(&ip) && !linkLocal;
    }
    return false;
}

bool SystemReachability::hasRoutableInterface(ifaddrs const* interfaces)
{
    for (auto const* entry = interfaces; entry; entry = entry->ifa_next) {
        unsigned flags = entry->ifa_flags;
        if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK))
            continue;
        if (isRoutable(entry->ifa_addr))
            return true;
    }
    return false;
}

bool SystemReachability::isReachable() const
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    // The list must be read before it is freed, as its entries belong to it.
    bool reachable = hasRoutableInterface(interfaces);
    freeifaddrs(interfaces);
    return reachable;
}

}
