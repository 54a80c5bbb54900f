/*
 * Answers from an atomic flag and counts the queries, even through const access.
 */
#include "platform/net/FakeReachability.h"

namespace net {

FakeReachability::FakeReachability(bool reachable)
    : reachable_(reachable)
{
}

bool FakeReachability::isReachable() const
{
    ++checks_;
    return reachable_;
}

}
