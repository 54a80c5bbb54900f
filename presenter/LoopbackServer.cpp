#include "presenter/LoopbackServer.h"

#include "tools/httpstream/SocketStream.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace presenter {

namespace {

using httpstream::Clock;

/// A plain socket whose reads end at a deadline rather than after each silent spell.
class DeadlineStream final : public httpstream::SocketStream {
public:
    explicit DeadlineStream(int fd)
        : SocketStream(fd, std::chrono::seconds(5))
    {
    }

    /// Reads until the buffer holds a whole head, by `deadline`; false when it did not come.
    bool readHead(Clock::time_point deadline)
    {
        deadline_ = deadline;
        // httplib refuses heads above 8 KB; more is not waited for.
        return SocketStream::readHead(deadline, 16 * 1024) == Head::complete;
    }

    void setDeadline(Clock::time_point deadline) { deadline_ = deadline; }

private:
    Clock::time_point readDeadline() const override { return deadline_; }

    Clock::time_point deadline_ = Clock::now();
};

}

LoopbackServer::LoopbackServer()
{
    new_task_queue = [] { return new ElasticThreadPool(maximumThreads); };
}

LoopbackServer::~LoopbackServer() = default;

void LoopbackServer::widenBacklog()
{
    if (svr_sock_ != INVALID_SOCKET)
        ::listen(svr_sock_, SOMAXCONN);
}

bool LoopbackServer::process_and_close_socket(socket_t sock)
{
    httpstream::sendWithoutDelay(sock);
    DeadlineStream stream(sock);
    auto isServing = [this] { return svr_sock_ != INVALID_SOCKET; };
    auto remaining = keep_alive_max_count_;
    bool ok = true;
    while (isServing() && remaining > 0 && stream.waitForRequest(keepAliveWait, isServing)) {
        if (!stream.readHead(Clock::now() + headDeadline))
            break;
        stream.setDeadline(Clock::now() + bodyDeadline);
        --remaining;
        bool closed = false;
        ok = process_request(stream, remaining == 0, closed, [](httplib::Request&) { });
        if (!ok || closed)
            break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

ElasticThreadPool::ElasticThreadPool(size_t maximum)
    : maximum_(std::max<size_t>(maximum, 1))
{
}

ElasticThreadPool::~ElasticThreadPool() { shutdown(); }

void ElasticThreadPool::enqueue(std::function<void()> job)
{
    std::lock_guard lock(mutex_);
    if (stopping_)
        return;
    jobs_.push_back(std::move(job));
    if (idle_ < jobs_.size() && threads_.size() < maximum_)
        threads_.emplace_back([this] { work(); });
    ready_.notify_one();
}

void ElasticThreadPool::shutdown()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        threads.swap(threads_);
    }
    ready_.notify_all();
    for (auto& thread : threads)
        thread.join();
}

void ElasticThreadPool::work()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty())
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}
