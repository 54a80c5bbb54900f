// DataTask.h - the handle of one request sent through a session.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace net {

class Session;

/// Lets the caller cancel a request. Dropping the handle does not cancel; a reactive wrapper
/// cancels on dispose.
class DataTask {
public:
    DataTask(std::weak_ptr<Session> session, uint64_t id);

    /// Ends the request: its completion runs with Cancelled on a later turn of the main queue,
    /// unless the reply has already been delivered. Safe from any thread.
    void cancel();

    uint64_t id() const { return id_; }
    bool isCancelled() const { return cancelled_; }
    /// Whether the completion has run (or is queued to run with Cancelled).
    bool isFinished() const { return finished_; }
    /// How many times the request was sent again.
    int retryCount() const { return retryCount_; }

private:
    friend class Session;

    std::weak_ptr<Session> session_;
    uint64_t id_;
    std::atomic<bool> cancelled_ { false };
    std::atomic<bool> finished_ { false };
    std::atomic<int> retryCount_ { 0 };
};

}
