/*
 * Carries a request from dataTask through begin, send and received to its completion, sending it
 * again when a retrier asks for that. tasks_ holds the unfinished requests; begin and cancelTask
 * reach it on the main thread through onMain. A failure goes from received to askRetrier, which
 * consults the retrier on a worker thread, and returns through decided, which ends the task or
 * resends it. Late callbacks carry the task id and attempt number and are ignored unless both, and
 * the stage, still match. Whoever takes a task out of tasks_ delivers its completion, so it is
 * delivered once.
 */
#include "platform/net/Session.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/DataTask.h"
#include "platform/net/MultipartFormData.h"
#include "platform/net/Request.h"
#include "platform/net/RequestAdapter.h"
#include "platform/net/RequestRetrier.h"
#include "platform/net/Response.h"
#include "platform/net/SerialExecutor.h"
#include "platform/net/TemporaryFile.h"

#include <mutex>

namespace net {

struct Session::Task {
    // Says which callback may move the task on: received acts in Sending, decided in
    // AwaitingRetrier and the resend timer in Delayed.
    enum class Stage { Sending, AwaitingRetrier, Delayed };

    std::shared_ptr<DataTask> handle;
    Request request; // as the caller built it; every attempt starts again from here
    Validation validation = Validation::None;
    Completion completion;
    Request sent; // the last attempt as it went out, for the retrier
    Response failure; // what the retrier is deciding about
    TaskId transportId = 0;
    // Goes up with each send, so an answer belonging to an earlier attempt can be told apart.
    int attempt = 0;
    Stage stage = Stage::Sending;
};

namespace {

struct DefaultSessionSlot {
    std::mutex mutex;
    std::shared_ptr<Session> session;
};

DefaultSessionSlot& defaultSessionSlot()
{
    // The main queue is made first so that it is destroyed after the slot: the session's worker
    // may still post to it while the slot goes at exit.
    dispatch::MainQueue::main();
    static DefaultSessionSlot slot;
    return slot;
}

}

std::shared_ptr<Session> Session::make(Configuration configuration, std::shared_ptr<Transport> transport)
{
    // The default transport is built from the configuration before the next line moves it away.
    if (!transport)
        transport = std::make_shared<CurlTransport>(configuration);
    return std::shared_ptr<Session>(new Session(std::move(configuration), std::move(transport)));
}

std::shared_ptr<Session> Session::defaultSession()
{
    auto& slot = defaultSessionSlot();
    // Held while the session is made, so two threads asking at once get the same one.
    std::lock_guard lock(slot.mutex);
    if (!slot.session)
        slot.session = make(Configuration {});
    return slot.session;
}

std::shared_ptr<Session> Session::installDefaultSession(std::shared_ptr<Session> session)
{
    auto& slot = defaultSessionSlot();
    std::lock_guard lock(slot.mutex);
    // The old session leaves through the return value, so it is not destroyed under the lock.
    // After installing null, the next defaultSession call makes a new one.
    std::swap(slot.session, session);
    return session;
}

Session::Session(Configuration configuration, std::shared_ptr<Transport> transport)
    : configuration_(std::move(configuration))
    , transport_(std::move(transport))
{
}

Session::~Session()
{
    // Waits for a retrier call in progress, unless the session is being destroyed on that very
    // thread.
    retryQueue_.reset(); // its work holds the session weakly: nothing more runs
    transport_->finishTasksAndInvalidate();
    // Requests still waiting for the retrier or a delayed resend end here, rather than never:
    // with the failure they were waiting on, or as cancelled.
    for (auto& [id, task] : tasks_) {
        task->handle->finished_ = true;
        auto response = task->stage == Task::Stage::AwaitingRetrier ? std::move(task->failure)
                                                                     : Response::failure(Error::Kind::Cancelled, "the session is gone");
        dispatch::MainQueue::main().post([completion = std::move(task->completion), response = std::move(response)] {
            completion(response);
        });
    }
}

// Runs the work at once when already on the main thread, so a dataTask call made there has gone
// through begin before it returns. From other threads the work is queued.
void Session::onMain(std::function<void()> work)
{
    auto& queue = dispatch::MainQueue::main();
    if (queue.isMainThread())
        work();
    else
        queue.post(std::move(work));
}

std::shared_ptr<DataTask> Session::dataTask(Request request, Completion completion)
{
    return dataTask(std::move(request), Validation::None, std::move(completion));
}

std::shared_ptr<DataTask> Session::dataTask(Request request, Validation validation, Completion completion)
{
    auto task = std::make_shared<Task>();
    task->handle = std::make_shared<DataTask>(weak_from_this(), nextTaskId_++);
    task->request = std::move(request);
    task->validation = validation;
    task->completion = std::move(completion);
    auto handle = task->handle;
    // The strong reference keeps the session alive until the queued begin has run.
    onMain([self = shared_from_this(), task] { self->begin(task); });
    return handle;
}

// Gives the caller a handle that is already finished and queues the error. The task never enters
// tasks_, so neither the transport nor the retrier sees it.
std::shared_ptr<DataTask> Session::failedTask(Error error, Completion completion)
{
    auto handle = std::make_shared<DataTask>(weak_from_this(), nextTaskId_++);
    handle->finished_ = true;
    Response response;
    response.error = std::move(error);
    dispatch::MainQueue::main().post([completion = std::move(completion), response] { completion(response); });
    return handle;
}

std::shared_ptr<DataTask> Session::upload(MultipartFormData const& form, std::string url, Headers headers, Completion completion)
{
    return upload(form, std::move(url), std::move(headers), Validation::None, std::move(completion));
}

std::shared_ptr<DataTask> Session::upload(MultipartFormData const& form, std::string url, Headers headers, Validation validation,
    Completion completion)
{
    Request request;
    request.method = "POST";
    request.url = std::move(url);
    request.headers = std::move(headers);
    // Replaces a Content-Type the caller passed, because the boundary named here must be the one
    // in the body.
    request.headers.set("Content-Type", form.contentType());
    // A body of exactly the threshold stays in memory; one byte more goes to a file.
    if (form.contentLength() <= configuration_.multipartMemoryThreshold) {
        request.body = form.encode();
    } else {
        auto file = TemporaryFile::create("plenwick-upload-");
        if (!file || !form.writeEncoded(*file))
            return failedTask({ Error::Kind::Other, "could not write the upload to a temporary file" }, std::move(completion));
        request.bodyFile = std::move(file);
    }
    return dataTask(std::move(request), validation, std::move(completion));
}

void Session::begin(std::shared_ptr<Task> task)
{
    auto id = task->handle->id();
    std::optional<Error> refusal;
    // A request made off the main thread can be cancelled before begin runs. cancelTask finds no
    // entry then, so the handle's own flag is checked here.
    if (task->handle->isCancelled())
        refusal = Error { Error::Kind::Cancelled, "cancelled" };
    else if (invalidated_)
        refusal = Error { Error::Kind::SessionInvalidated, "the session no longer takes requests" };

    if (refusal) {
        task->handle->finished_ = true;
        Response response;
        response.error = std::move(refusal);
        // Queued rather than called, since begin may be running inside dataTask and the caller
        // does not have its handle yet.
        dispatch::MainQueue::main().async([completion = std::move(task->completion), response] { completion(response); });
        return;
    }
    // Must come before send, which looks the task up by id.
    tasks_.emplace(id, std::move(task));
    send(id);
}

void Session::send(uint64_t id)
{
    auto found = tasks_.find(id);
    if (found == tasks_.end())
        return;
    auto& task = *found->second;
    // Each attempt works on a new copy, so what the adapter wrote for the last attempt, such as an
    // old Authorization value, does not carry over.
    Request wire = task.request;
    // The request's own headers win over the session's. The adapter runs afterwards, so it sees
    // both and has the last word.
    wire.headers.addMissing(configuration_.additionalHeaders);
    if (adapter_)
        adapter_->adapt(wire);
    // Applied after the adapter, so a time-out set by the request or the adapter is kept and only
    // 0 or less falls back to the session's.
    if (wire.timeout <= 0)
        wire.timeout = configuration_.requestTimeout;
    // Copied before the request is moved into the transport.
    if (retrier_)
        task.sent = wire;
    int attempt = ++task.attempt;
    task.stage = Task::Stage::Sending;
    // The callback holds the session strongly, so a request in flight still gets its reply after
    // the last outside reference is dropped. The task is written to after start returns, so a
    // transport must call back later, not from inside start.
    task.transportId = transport_->start(std::move(wire), [self = shared_from_this(), id, attempt](Response response) {
        self->received(id, attempt, std::move(response));
    });
}

bool Session::isUnacceptable(Task const& task, int status)
{
    switch (task.validation) {
    case Validation::None:
        return false;
    case Validation::SuccessfulStatus:
        return status < 200 || status > 299;
    case Validation::UnauthorizedOnce:
        // Refuses a 401 only until the first resend. The first 401 becomes an error the retrier
        // can act on; once retryCount is 1, another 401 reaches the caller as an ordinary reply.
        // Other statuses, such as 404, pass.
        return status == 401 && task.handle->retryCount() == 0;
    }
    return false;
}

void Session::received(uint64_t id, int attempt, Response response)
{
    auto found = tasks_.find(id);
    // Drops an answer whose task has ended or moved on: a reply to attempt 1 is ignored once
    // attempt 2 is out.
    if (found == tasks_.end() || found->second->attempt != attempt || found->second->stage != Task::Stage::Sending)
        return;
    auto& task = *found->second;
    // A transport error is kept as it is; the status is judged only when a reply came.
    if (!response.error && isUnacceptable(task, response.status))
        response.error = Error { Error::Kind::UnacceptableStatus, "unacceptable status " + std::to_string(response.status) };
    // A cancelled exchange or an invalidated session would not be helped by a resend, so these go
    // straight to the caller.
    bool retriable = response.error && response.error->kind != Error::Kind::Cancelled
        && response.error->kind != Error::Kind::SessionInvalidated;
    if (retriable && retrier_) {
        askRetrier(task, std::move(response));
        return;
    }
    finish(id, std::move(response));
}

void Session::askRetrier(Task& task, Response response)
{
    task.stage = Task::Stage::AwaitingRetrier;
    // Kept so that the destructor can still deliver this failure if the retrier has not answered
    // by then.
    task.failure = response;
    // Made on the first failure, so a session that never consults a retrier has no extra thread.
    if (!retryQueue_)
        retryQueue_ = std::make_unique<SerialExecutor>();
    // Held weakly so that a retrier slow to answer does not keep the session alive. The rest is
    // captured by value because the task may be gone by the time the worker runs.
    std::weak_ptr<Session> weak = weak_from_this();
    retryQueue_->post([weak, retrier = retrier_, request = task.sent, response = std::move(response), id = task.handle->id(),
                       attempt = task.attempt] {
        // Keeps the session alive during the retrier call. If this turns out to be the last
        // reference, the session is destroyed on this thread, a case the executor's destructor
        // handles.
        auto self = weak.lock();
        if (!self)
            return;
        auto answered = std::make_shared<std::atomic<bool>>(false);
        retrier->retry(request, response, *self, [weak, id, attempt, response, answered](bool retry, double delaySeconds) {
            // exchange returns the old value, so the first answer gets false and goes on while
            // later ones stop here. The flag is shared because copies of the callback must agree
            // on it.
            if (answered->exchange(true))
                return;
            dispatch::MainQueue::main().post([weak, id, attempt, retry, delaySeconds, response] {
                if (auto self = weak.lock())
                    self->decided(id, attempt, retry, delaySeconds, response);
            });
        });
    });
}

void Session::decided(uint64_t id, int attempt, bool retry, double delaySeconds, Response response)
{
    auto found = tasks_.find(id);
    if (found == tasks_.end() || found->second->attempt != attempt || found->second->stage != Task::Stage::AwaitingRetrier)
        return;
    auto& task = *found->second;
    // After invalidation nothing is resent, whatever the retrier said; the caller gets the failure
    // that was being decided.
    if (!retry || invalidated_) {
        finish(id, std::move(response));
        return;
    }
    task.failure = {};
    // Counted when the retry is granted, before any delay, so the handle already shows it while
    // the resend is waiting.
    ++task.handle->retryCount_;
    if (delaySeconds <= 0) {
        send(id);
        return;
    }
    task.stage = Task::Stage::Delayed;
    dispatch::MainQueue::main().asyncAfter(delaySeconds, [weak = weak_from_this(), id, attempt] {
        auto self = weak.lock();
        if (!self)
            return;
        auto found = self->tasks_.find(id);
        // A cancelled task is no longer in the map, and a different attempt or stage means this
        // timer is out of date.
        if (found != self->tasks_.end() && found->second->attempt == attempt && found->second->stage == Task::Stage::Delayed)
            self->send(id);
    });
}

void Session::finish(uint64_t id, Response response)
{
    auto found = tasks_.find(id);
    if (found == tasks_.end())
        return;
    // Taken out before the completion runs, so a completion that cancels this task or starts
    // another finds it already finished.
    auto task = std::move(found->second);
    tasks_.erase(found);
    task->handle->finished_ = true;
    task->completion(response);
}

void Session::cancelTask(uint64_t id)
{
    onMain([self = shared_from_this(), id] {
        auto found = self->tasks_.find(id);
        if (found == self->tasks_.end())
            return;
        auto task = std::move(found->second);
        self->tasks_.erase(found);
        // In the other stages no exchange is running. A retrier answer or timer that comes later
        // finds no task and does nothing.
        if (task->stage == Task::Stage::Sending)
            self->transport_->cancel(task->transportId);
        task->handle->finished_ = true;
        // The caller is told from here, without waiting for the transport; the transport's own
        // answer is then ignored because the task has left the map.
        dispatch::MainQueue::main().async([completion = std::move(task->completion)] {
            completion(Response::failure(Error::Kind::Cancelled, "cancelled"));
        });
    });
}

void Session::finishTasksAndInvalidate()
{
    // Requests already with the transport may still finish, but a failed one is not resent.
    invalidated_ = true;
    transport_->finishTasksAndInvalidate();
}

void Session::invalidateAndCancel()
{
    invalidated_ = true;
    // Emptied before the transport is told, so the cancellations it reports find no task and each
    // completion runs just once, from the loop below.
    auto tasks = std::move(tasks_);
    tasks_.clear();
    transport_->invalidateAndCancel();
    for (auto& [id, task] : tasks) {
        task->handle->finished_ = true;
        dispatch::MainQueue::main().async([completion = std::move(task->completion)] {
            completion(Response::failure(Error::Kind::Cancelled, "cancelled"));
        });
    }
}

}
