// Analytics.cpp - the shared sink and the counting one.
#include "platform/services/Analytics.h"

#include <mutex>

namespace services {

// Holds the process's analytics sink in one slot, made at first use and read or replaced under the
// mutex, and adds up the calls made to the counting sink.
static std::mutex sharedMutex;

static std::shared_ptr<Analytics>& sharedSlot()
{
    static std::shared_ptr<Analytics> slot = std::make_shared<CountingAnalytics>();
    return slot;
}

Analytics& Analytics::shared()
{
    std::lock_guard lock(sharedMutex);
    return *sharedSlot();
}

void Analytics::setShared(std::shared_ptr<Analytics> analytics)
{
    std::lock_guard lock(sharedMutex);
    // A null pointer puts a fresh counting sink in place, so shared can dereference the slot.
    sharedSlot() = analytics ? std::move(analytics) : std::make_shared<CountingAnalytics>();
}

Analytics::~Analytics() = default;

void CountingAnalytics::logEvent(std::string const&, Dict const&)
{
    ++eventCount_;
}

void CountingAnalytics::setUserID(std::string const&)
{
    ++userIDCount_;
}

}
