/*
 * Answers each started exchange with the next scripted reply, else the handler's, else a built-in
 * failure, and delivers it through the main queue. Once a request is recorded, its completion
 * waits in pending_ under the task id until answer takes it out and calls it. Scripted answers and
 * cancellations both end in answer, so the first to run wins and the other finds nothing.
 */
#include "platform/net/FakeTransport.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/net/Request.h"
#include "platform/net/Response.h"
#include "platform/net/TemporaryFile.h"

#include <fstream>
#include <iterator>

namespace net {

FakeReply FakeReply::json(std::string body, int status)
{
    FakeReply reply;
    reply.status = status;
    reply.headers.set("Content-Type", "application/json");
    reply.body = std::move(body);
    return reply;
}

FakeReply FakeReply::failure(Error::Kind kind, std::string message)
{
    FakeReply reply;
    reply.status = 0;
    reply.error = Error { kind, std::move(message) };
    return reply;
}

FakeReply FakeReply::hang()
{
    FakeReply reply;
    reply.hangs = true;
    return reply;
}

FakeTransport::FakeTransport() = default;
FakeTransport::~FakeTransport() = default;

void FakeTransport::enqueue(FakeReply reply)
{
    script_.push_back(std::move(reply));
}

void FakeTransport::setHandler(Handler handler)
{
    handler_ = std::move(handler);
}

static std::string readFile(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TaskId FakeTransport::start(Request request, Completion completion)
{
    TaskId id = nextId_++;
    auto& queue = dispatch::MainQueue::main();
    if (invalidated_) {
        queue.async([completion = std::move(completion)] {
            completion(Response::failure(Error::Kind::SessionInvalidated, "the session no longer takes requests"));
        });
        return id;
    }

    Recorded recorded { request.method, request.url, request.headers, request.body, {}, request.timeout, request.freshConnection };
    if (request.bodyFile) {
        recorded.bodyFilePath = request.bodyFile->path();
        // Read now, while the request still holds the file: the record keeps just the path and the
        // bytes.
        recorded.body = readFile(recorded.bodyFilePath);
    }
    requests_.push_back(recorded);

    FakeReply reply;
    if (!script_.empty()) {
        reply = std::move(script_.front());
        script_.pop_front();
    } else if (handler_) {
        // The handler sees the local record, not the element in requests_, so a handler that
        // starts another request cannot leave itself with a dangling reference when the vector
        // grows.
        reply = handler_(recorded);
    } else {
        reply = FakeReply::failure(Error::Kind::Other, "no scripted reply for " + request.method + " " + request.url);
    }

    // A hanging reply is registered too, so that cancel can find it and pendingCount includes it.
    pending_.emplace(id, std::move(completion));
    if (reply.hangs)
        return id;

    Response response;
    response.error = reply.error;
    // With a scripted error the status stays 0 and the reader does not run, as when no reply came.
    if (!reply.error) {
        response.status = reply.status;
        response.headers = std::move(reply.headers);
        response.body = std::move(reply.body);
        response.url = request.url;
        // No worker here: the reader runs at once, as the real transport's would before posting.
        if (request.readBody)
            response.parsed = request.readBody(response);
    }
    queue.asyncAfter(reply.delay, [this, alive = std::weak_ptr(alive_), id, response = std::move(response)]() mutable {
        if (alive.lock())
            answer(id, std::move(response));
    });
    return id;
}

void FakeTransport::answer(TaskId id, Response response)
{
    auto found = pending_.find(id);
    if (found == pending_.end())
        return;
    // Moved out and erased before the call, so a completion that starts or cancels exchanges finds
    // the map already up to date.
    auto completion = std::move(found->second);
    pending_.erase(found);
    completion(std::move(response));
}

void FakeTransport::cancel(TaskId id)
{
    // An unknown or already answered id is not counted. A second cancel before the first one's
    // answer has run is counted again, yet the completion still runs once.
    if (!pending_.contains(id))
        return;
    ++cancelCount_;
    dispatch::MainQueue::main().async([this, alive = std::weak_ptr(alive_), id] {
        if (alive.lock())
            answer(id, Response::failure(Error::Kind::Cancelled, "cancelled"));
    });
}

void FakeTransport::finishTasksAndInvalidate()
{
    invalidated_ = true;
}

void FakeTransport::invalidateAndCancel()
{
    invalidated_ = true;
    // cancel only queues the answers, and answer does the erasing later, so the map does not
    // change under this loop.
    for (auto const& [id, completion] : pending_)
        cancel(id);
}

}
