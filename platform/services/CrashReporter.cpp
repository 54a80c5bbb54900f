// CrashReporter.cpp - the shared sink and the counting one.
#include "platform/services/CrashReporter.h"

#include <mutex>

namespace services {

// Guards the slot for both reading and replacing; `shared` and `setShared` each take it once.
static std::mutex reporterMutex;

static std::shared_ptr<CrashReporter>& sharedReporter()
{
    // Built on first use, so the slot is filled before anyone can read it.
    static std::shared_ptr<CrashReporter> slot = std::make_shared<CountingCrashReporter>();
    return slot;
}

CrashReporter& CrashReporter::shared()
{
    std::lock_guard lock(reporterMutex);
    return *sharedReporter();
}

void CrashReporter::setShared(std::shared_ptr<CrashReporter> reporter)
{
    std::lock_guard lock(reporterMutex);
    // Null puts in a fresh counting reporter, its counts at zero, so `shared` can dereference the
    // slot without a check.
    sharedReporter() = reporter ? std::move(reporter) : std::make_shared<CountingCrashReporter>();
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
