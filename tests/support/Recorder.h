// Recorder.h - records everything a stream sends, for assertions on its whole history.
#pragma once

#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"

#include <exception>
#include <string>
#include <vector>

namespace test {

/// Subscribes on construction and keeps values, errors and completion until destroyed.
template<class T>
class Recorder {
public:
    explicit Recorder(rx::Observable<T> const& source)
    {
        source.subscribe([this](T const& value) { values_.push_back(value); },
                  [this](std::exception_ptr error) { errors_.push_back(error); },
                  [this] { completed_ = true; })
            .disposed(bag_);
    }
    Recorder(Recorder const&) = delete;
    Recorder& operator=(Recorder const&) = delete;

    std::vector<T> const& values() const { return values_; }
    /// How many errors arrived (a well-behaved stream sends at most one).
    int errors() const { return static_cast<int>(errors_.size()); }
    /// The text of the last error, or "" when none came.
    std::string lastErrorText() const { return errors_.empty() ? std::string() : rx::localizedDescription(errors_.back()); }
    bool completed() const { return completed_; }
    /// Stops recording, as a screen's bag would on its way out.
    void dispose() { bag_ = rx::DisposeBag(); }

private:
    std::vector<T> values_;
    std::vector<std::exception_ptr> errors_;
    bool completed_ = false;
    rx::DisposeBag bag_; // last: unsubscribes before the vectors go
};

}

using test::Recorder;
