/*
 * Holds the one process-wide reachability object behind a mutex, creating the system's on first
 * use.
 */
#include "platform/net/Reachability.h"

#include "platform/net/SystemReachability.h"

#include <mutex>

namespace net {

namespace {

std::mutex installedMutex;
std::shared_ptr<Reachability> installed;

}

Reachability::~Reachability() = default;

std::shared_ptr<Reachability> Reachability::current()
{
    std::lock_guard lock(installedMutex);
    if (!installed)
        installed = std::make_shared<SystemReachability>();
    return installed;
}

std::shared_ptr<Reachability> Reachability::install(std::shared_ptr<Reachability> reachability)
{
    std::lock_guard lock(installedMutex);
    // After the swap the parameter holds the previous object, which is null if none was installed
    // or created yet.
    std::swap(installed, reachability);
    return reachability;
}

}
