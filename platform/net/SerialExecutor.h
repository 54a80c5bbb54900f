// SerialExecutor.h - one thread that runs work items in order, one at a time.
#pragma once

#include <functional>
#include <memory>

namespace net {

/// A private serial queue: the session's retry hook runs here, off the main thread.
class SerialExecutor {
public:
    SerialExecutor();
    /// Waits for the running item; drops the ones not yet started. Safe from the executor's own
    /// thread (the thread then ends on its own).
    ~SerialExecutor();
    SerialExecutor(SerialExecutor const&) = delete;
    SerialExecutor& operator=(SerialExecutor const&) = delete;

    void post(std::function<void()> work);
    bool isCurrent() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}
