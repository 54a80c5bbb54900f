// FakeTransport.h - an in-memory transport for tests: records requests, answers from a script.
#pragma once

#include "platform/net/Error.h"
#include "platform/net/Headers.h"
#include "platform/net/Transport.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace net {

/// One scripted answer.
struct FakeReply {
    int status = 200;
    Headers headers;
    std::string body;
    /// A transport error instead of a reply.
    std::optional<Error> error;
    /// Seconds on the main queue's clock before the answer arrives.
    double delay = 0;
    /// No answer until the exchange is cancelled.
    bool hangs = false;

    static FakeReply json(std::string body, int status = 200);
    static FakeReply failure(Error::Kind kind, std::string message = {});
    static FakeReply hang();
};

/// Records every request and answers from a script, on the main queue (after `delay` on its
/// clock). Replies queued with `enqueue` are used in order; when none is left, the handler
/// answers; without one, the request fails with an Other error saying it was not scripted.
class FakeTransport final : public Transport {
public:
    struct Recorded {
        std::string method;
        std::string url;
        Headers headers;
        /// The body, read from the file when the request streamed one.
        std::string body;
        /// The file the body was streamed from; empty for a body in memory.
        std::string bodyFilePath;
        double timeout = 0;
        bool freshConnection = false;
    };
    using Handler = std::function<FakeReply(Recorded const&)>;

    FakeTransport();
    ~FakeTransport() override;

    void enqueue(FakeReply reply);
    void setHandler(Handler handler);

    std::vector<Recorded> const& requests() const { return requests_; }
    /// Exchanges started and not yet answered.
    size_t pendingCount() const { return pending_.size(); }
    size_t cancelCount() const { return cancelCount_; }
    bool isInvalidated() const { return invalidated_; }

    TaskId start(Request request, Completion completion) override;
    void cancel(TaskId id) override;
    void finishTasksAndInvalidate() override;
    void invalidateAndCancel() override;

private:
    void answer(TaskId id, Response response);

    std::deque<FakeReply> script_;
    Handler handler_;
    std::vector<Recorded> requests_;
    std::map<TaskId, Completion> pending_;
    TaskId nextId_ = 1;
    // Answers queued on the main queue check this, so a fake destroyed first is never touched.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    size_t cancelCount_ = 0;
    bool invalidated_ = false;
};

}
