// StandInDay.h - the day the tests' in-process stand-in servers live on.
#pragma once

#include "server/StandInServer.h"
#include "tests/support/ManualClockScope.h"

#include <chrono>

namespace test {

/// The options with the server's day pinned, unless they pin one already: the manual clock's
/// first day, which the app's today is in its tests, so that nothing a test judges against the
/// server's today (a plan's status, a mandate's expiry, "daysAgo") moves with the date it runs on.
inline server::StandInServer::Options onTheTestDay(server::StandInServer::Options options)
{
    if (!options.today)
        options.today = std::chrono::floor<std::chrono::days>(ManualClockScope::firstInstant());
    return options;
}

}
