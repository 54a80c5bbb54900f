/*
 * Checks which network interfaces count as a usable connection, and how a test swaps the shared
 * reachability object. The first test passes hand-built lists to hasRoutableInterface(), so its
 * result does not depend on the machine it runs on. The second installs a fake, reads it through
 * Reachability::current() and puts the previous object back.
 */
#include "platform/net/FakeReachability.h"
#include "platform/net/SystemReachability.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstring>
#include <deque>
#include <vector>

namespace {

/// A hand-made interface list, as getifaddrs gives it.
class InterfaceList {
public:
    // The text picks the address family: a colon means IPv6, other non-empty text IPv4, and empty
    // text leaves ifa_addr null. The name is kept as a pointer, so it must outlive the list.
    void add(char const* name, unsigned flags, char const* address)
    {
        // A deque keeps references to its elements valid when it grows at the end, so the ifa_addr
        // pointers set earlier still hold.
        auto& storage = addresses_.emplace_back();
        std::memset(&storage, 0, sizeof storage);
        if (std::strchr(address, ':')) {
            auto* ip6 = reinterpret_cast<sockaddr_in6*>(&storage);
            ip6->sin6_family = AF_INET6;
            inet_pton(AF_INET6, address, &ip6->sin6_addr);
        } else if (*address) {
            auto* ip4 = reinterpret_cast<sockaddr_in*>(&storage);
            ip4->sin_family = AF_INET;
            inet_pton(AF_INET, address, &ip4->sin_addr);
        }
        auto& entry = entries_.emplace_back();
        std::memset(&entry, 0, sizeof entry);
        entry.ifa_name = const_cast<char*>(name);
        entry.ifa_flags = flags;
        entry.ifa_addr = *address ? reinterpret_cast<sockaddr*>(&storage) : nullptr;
    }
    ifaddrs const* head()
    {
        // The last entry keeps the null ifa_next from its memset, which ends the list. Entries
        // added later are linked by the next call.
        for (size_t index = 0; index + 1 < entries_.size(); ++index)
            entries_[index].ifa_next = &entries_[index + 1];
        return entries_.empty() ? nullptr : &entries_.front();
    }

private:
    std::deque<sockaddr_storage> addresses_;
    std::deque<ifaddrs> entries_;
};

TEST(SystemReachability, needsARunningNonLoopbackInterfaceWithARoutableAddress)
{
    unsigned const up = IFF_UP | IFF_RUNNING;
    struct Case {
        char const* why;
        unsigned flags;
        char const* address;
        bool reachable;
    };
    Case const cases[] = {
        { "ethernet with IPv4", up, "192.0.2.2", true },
        { "global IPv6", up, "2001:db8::1", true },
        { "loopback interface", up | IFF_LOOPBACK, "127.0.0.1", false },
        { "loopback address on another interface", up, "127.0.0.2", false },
        { "IPv4 link-local", up, "169.254.3.4", false },
        { "IPv6 link-local", up, "fe80::1", false },
        { "interface down", IFF_RUNNING, "192.0.2.2", false },
        { "up but not running", IFF_UP, "192.0.2.2", false },
        { "no address", up, "", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        InterfaceList list;
        // A loopback entry comes first in each case, so a reachable result also shows that the
        // walk goes on past an unsuitable entry.
        list.add("lo", up | IFF_LOOPBACK, "127.0.0.1");
        list.add("eth0", c.flags, c.address);
        EXPECT_EQ(net::SystemReachability::hasRoutableInterface(list.head()), c.reachable);
    }
    EXPECT_FALSE(net::SystemReachability::hasRoutableInterface(nullptr));
}

TEST(Reachability, aTestInstallsItsOwnAndRestoresTheSystems)
{
    auto fake = std::make_shared<net::FakeReachability>(false);
    auto previous = net::Reachability::install(fake);
    EXPECT_FALSE(net::Reachability::current()->isReachable());
    fake->setReachable(true);
    EXPECT_TRUE(net::Reachability::current()->isReachable());
    EXPECT_EQ(fake->checkCount(), 2);
    // Without this, later tests in the same process would still see the fake.
    net::Reachability::install(previous);
    EXPECT_NE(net::Reachability::current(), fake);
}

}
