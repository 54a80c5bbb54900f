// Analytics.h - where the app's analytics events would go.
#pragma once

#include "platform/json/DictFwd.h"

#include <memory>
#include <string>

namespace services {

/// Stands in for the analytics kit. Nothing leaves the process.
class Analytics {
public:
    /// The process's sink; a `CountingAnalytics` until replaced.
    static Analytics& shared();
    static void setShared(std::shared_ptr<Analytics> analytics);

    virtual ~Analytics();
    virtual void logEvent(std::string const& name, Dict const& parameters) = 0;
    virtual void setUserID(std::string const& userID) = 0;
};

/// Counts what it is told and forgets the rest (no names, no values kept: they may be personal).
class CountingAnalytics final : public Analytics {
public:
    void logEvent(std::string const& name, Dict const& parameters) override;
    void setUserID(std::string const& userID) override;

    int eventCount() const { return eventCount_; }
    int userIDCount() const { return userIDCount_; }

private:
    int eventCount_ = 0;
    int userIDCount_ = 0;
};

}
