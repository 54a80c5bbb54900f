// CrashReporter.cpp - the shared sink and the counting one.
#include "platform/services/CrashReporter.h"

#include <mutex>

namespace services {

static std::mutex sharedMutex;

static std::shared_ptr<CrashReporter>& sharedSlot()
{
    static std::shared_ptr<CrashReporter> slot = std::make_shared<CountingCrashReporter>();
    return slot;
}

CrashReporter& CrashReporter::shared()
{
    std::lock_guard lock(sharedMutex);
    return *sharedSlot();
}

void CrashReporter::setShared(std::shared_ptr<CrashReporter> reporter)
{
    std::lock_guard lock(sharedMutex);
    sharedSlot() = reporter ? std::move(reporter) : std::make_shared<CountingCrashReporter>();
}

CrashReporter::~CrashReporter() = default;

void CountingCrashReporter::log(std::string const&)
{
    ++logCount_;
}

void CountingCrashReporter::recordError(std::string const&, int)
{
    ++errorCount_;
}

}
