// RealtimeDatabase.cpp - the shared instance.
#include "platform/services/RealtimeDatabase.h"

#include <mutex>

namespace services {

static std::mutex sharedMutex;
static std::shared_ptr<RealtimeDatabase> shared;

std::shared_ptr<RealtimeDatabase> RealtimeDatabase::database()
{
    std::lock_guard lock(sharedMutex);
    return shared;
}

void RealtimeDatabase::setDatabase(std::shared_ptr<RealtimeDatabase> database)
{
    std::lock_guard lock(sharedMutex);
    shared = std::move(database);
}

RealtimeDatabase::~RealtimeDatabase() = default;

}
