// RealtimeDatabase.cpp - the shared instance.
#include "platform/services/RealtimeDatabase.h"

#include <mutex>

namespace services {

static std::mutex databaseMutex;
static std::shared_ptr<RealtimeDatabase> sharedDatabase;

std::shared_ptr<RealtimeDatabase> RealtimeDatabase::database()
{
    // The returned copy is made under the lock, so a caller keeps its database alive even when
    // setDatabase replaces it on another thread straight afterwards.
    std::lock_guard lock(databaseMutex);
    return sharedDatabase;
}

void RealtimeDatabase::setDatabase(std::shared_ptr<RealtimeDatabase> database)
{
    std::lock_guard lock(databaseMutex);
    sharedDatabase = std::move(database);
}

RealtimeDatabase::~RealtimeDatabase() = default;

}
