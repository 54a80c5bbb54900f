// CrashReporter.h - where the app's crash reports and breadcrumbs would go.
#pragma once

#include <memory>
#include <string>

namespace services {

/// Stands in for the crash-reporting kit. Nothing leaves the process.
class CrashReporter {
public:
    /// The process's sink; a `CountingCrashReporter` until replaced.
    static CrashReporter& shared();
    static void setShared(std::shared_ptr<CrashReporter> reporter);

    virtual ~CrashReporter();
    /// A breadcrumb kept with the next report.
    virtual void log(std::string const& message) = 0;
    /// A non-fatal error.
    virtual void recordError(std::string const& domain, int code) = 0;
};

/// Counts what it is told and keeps nothing else.
class CountingCrashReporter final : public CrashReporter {
public:
    void log(std::string const& message) override;
    void recordError(std::string const& domain, int code) override;

    int logCount() const { return logCount_; }
    int errorCount() const { return errorCount_; }

private:
    int logCount_ = 0;
    int errorCount_ = 0;
};

}
