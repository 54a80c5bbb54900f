// ValidityLog.h - what a wizard page tells its flow through `validity()`, kept for assertions.
#pragma once

#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"

#include <vector>

namespace test {

/// Every value of the page's validity stream from the moment it is watched (the first is the
/// value the page holds then, as a flow's subscription gets it).
class ValidityLog {
public:
    void watch(rx::Observable<bool> const& validity)
    {
        bag_ = rx::DisposeBag();
        validity.subscribe([this](bool valid) { reports.push_back(valid); }).disposed(bag_);
    }
    bool lastReport() const { return !reports.empty() && reports.back(); }

    std::vector<bool> reports;

private:
    rx::DisposeBag bag_; // last: unsubscribes before the reports go
};

}
