// Session.h - the app's HTTP session: sends requests, validates replies, retries failures.
#pragma once

#include "platform/net/Configuration.h"
#include "platform/net/Transport.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace net {

class DataTask;
class MultipartFormData;
class RequestAdapter;
class RequestRetrier;
class SerialExecutor;
struct Error;
struct Request;
struct Response;

/// Which replies count as success.
enum class Validation {
    /// Every reply is handed to the caller as it came.
    None,
    /// A status outside 200–299 is a failure (UnacceptableStatus) and goes through the retrier.
    SuccessfulStatus,
    /// Only a 401 of the first send is a failure (UnacceptableStatus) that goes through the
    /// retrier, so that a renewed credential can send the request once more; every other status,
    /// and a 401 of that second send, is handed to the caller as it came.
    UnauthorizedOnce,
};

/// An HTTP session over one transport (libcurl unless a test gives a fake). Before each send the
/// configuration's headers are added where the request lacks them and the adapter runs; a failed
/// request goes to the retrier, which may have it sent again. Completions run on the main
/// thread. Requests may be made from any thread; everything else is called on the main thread.
/// Always held by a shared_ptr; running requests keep their session alive. A session that goes
/// while requests wait for the retrier or a delayed resend ends them: with the failure the
/// retrier was asked about, or as Cancelled.
class Session : public std::enable_shared_from_this<Session> {
public:
    using Completion = std::function<void(Response const&)>;

    /// A session over `transport`, or over libcurl with this configuration when none is given.
    static std::shared_ptr<Session> make(Configuration configuration, std::shared_ptr<Transport> transport = nullptr);
    /// The shared session of the default configuration: no pinning, no adapter, no retrier.
    static std::shared_ptr<Session> defaultSession();
    /// Replaces the default session (a test's fake); nullptr makes a fresh one on next use.
    /// Returns the previous one.
    static std::shared_ptr<Session> installDefaultSession(std::shared_ptr<Session> session);

    ~Session();
    Session(Session const&) = delete;
    Session& operator=(Session const&) = delete;

    Configuration const& configuration() const { return configuration_; }
    void setAdapter(std::shared_ptr<RequestAdapter> adapter) { adapter_ = std::move(adapter); }
    void setRetrier(std::shared_ptr<RequestRetrier> retrier) { retrier_ = std::move(retrier); }

    /// Sends `request`; `completion` runs once on the main thread with the reply or the error.
    std::shared_ptr<DataTask> dataTask(Request request, Validation validation, Completion completion);
    std::shared_ptr<DataTask> dataTask(Request request, Completion completion);
    /// POSTs `form` to `url`: encoded in memory up to the configuration's threshold, streamed
    /// from a temporary file above it (removed once the request is done). A form that cannot be
    /// written completes with an Other error. No validation unless `validation` asks for it.
    std::shared_ptr<DataTask> upload(MultipartFormData const& form, std::string url, Headers headers, Completion completion);
    std::shared_ptr<DataTask> upload(MultipartFormData const& form, std::string url, Headers headers, Validation validation,
        Completion completion);

    /// Lets running requests finish (retries after this are not sent) and refuses new ones.
    void finishTasksAndInvalidate();
    /// Cancels every request, waiting ones included, and refuses new ones.
    void invalidateAndCancel();
    bool isInvalidated() const { return invalidated_; }
    /// Requests not yet completed.
    size_t runningCount() const { return tasks_.size(); }

private:
    friend class DataTask;
    struct Task;

    Session(Configuration configuration, std::shared_ptr<Transport> transport);

    void onMain(std::function<void()> work);
    void begin(std::shared_ptr<Task> task);
    void send(uint64_t id);
    static bool isUnacceptable(Task const& task, int status);
    void received(uint64_t id, int attempt, Response response);
    void askRetrier(Task& task, Response response);
    void decided(uint64_t id, int attempt, bool retry, double delaySeconds, Response response);
    void finish(uint64_t id, Response response);
    void cancelTask(uint64_t id);
    std::shared_ptr<DataTask> failedTask(Error error, Completion completion);

    Configuration configuration_;
    std::shared_ptr<Transport> transport_;
    std::shared_ptr<RequestAdapter> adapter_;
    std::shared_ptr<RequestRetrier> retrier_;
    std::unique_ptr<SerialExecutor> retryQueue_;
    std::map<uint64_t, std::shared_ptr<Task>> tasks_;
    std::atomic<uint64_t> nextTaskId_ { 1 };
    std::atomic<bool> invalidated_ { false };
};

}
