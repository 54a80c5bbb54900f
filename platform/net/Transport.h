// Transport.h - what carries a request to a server and its reply back.
#pragma once

#include <cstdint>
#include <functional>

namespace net {

struct Request;
struct Response;

using TaskId = uint64_t;

/// Runs exchanges. Called on the main queue's thread; every completion runs there too, exactly
/// once, and never before `start` has returned.
class Transport {
public:
    using Completion = std::function<void(Response)>;

    virtual ~Transport();

    /// Sends `request` as it is (no header added, no validation). After invalidation the request
    /// is refused: the completion gets SessionInvalidated.
    virtual TaskId start(Request request, Completion completion) = 0;
    /// Ends an exchange with Cancelled, unless it has already ended.
    virtual void cancel(TaskId id) = 0;
    /// Lets running exchanges finish and refuses new ones.
    virtual void finishTasksAndInvalidate() = 0;
    /// Cancels running exchanges and refuses new ones.
    virtual void invalidateAndCancel() = 0;
};

}
