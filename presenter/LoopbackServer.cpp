#include "presenter/LoopbackServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <string>

namespace presenter {

namespace {

using Clock = std::chrono::steady_clock;

// Waits up to `timeout` for the socket to be ready; false when it was not.
bool waitFor(int fd, short events, std::chrono::milliseconds timeout)
{
    pollfd entry { fd, events, 0 };
    auto until = Clock::now() + timeout;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        int ready = ::poll(&entry, 1, static_cast<int>(std::max<long long>(left, 0)));
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0;
    }
}

void addressOf(sockaddr_storage const& address, std::string& ip, int& port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        auto const& v4 = reinterpret_cast<sockaddr_in const&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        auto const& v6 = reinterpret_cast<sockaddr_in6 const&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

/// A plain socket whose reads end at a deadline rather than after each silent spell. The head
/// of each request is read ahead into a buffer (httplib then reads it from there); bytes past
/// the head stay buffered for the body and the next request.
class DeadlineStream final : public httplib::Stream {
public:
    explicit DeadlineStream(int fd)
        : fd_(fd)
    {
    }

    /// Whether a request's first byte is here or arrives within `wait`; gives up early once
    /// `keepWaiting` says no (the server stops).
    template<class Predicate>
    bool waitForRequest(std::chrono::milliseconds wait, Predicate keepWaiting) const
    {
        if (!buffer_.empty())
            return true;
        auto until = Clock::now() + wait;
        while (Clock::now() < until && keepWaiting()) {
            if (waitFor(fd_, POLLIN, std::chrono::milliseconds(100)))
                return true;
        }
        return false;
    }

    /// Reads until the buffer holds a whole head, by `deadline`; false when it did not come.
    bool readHead(Clock::time_point deadline)
    {
        deadline_ = deadline;
        // httplib refuses heads above 8 KB; more is not waited for.
        constexpr size_t limit = 16 * 1024;
        char chunk[4096];
        while (buffer_.find("\r\n\r\n") == std::string::npos) {
            if (buffer_.size() > limit || !socketReadable())
                return false;
            auto n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            buffer_.append(chunk, static_cast<size_t>(n));
        }
        return true;
    }

    void setDeadline(Clock::time_point deadline) { deadline_ = deadline; }

    bool is_readable() const override { return !buffer_.empty() || socketReadable(); }

    bool is_writable() const override { return waitFor(fd_, POLLOUT, std::chrono::seconds(5)); }

    ssize_t read(char* ptr, size_t size) override
    {
        if (!buffer_.empty()) {
            size_t n = std::min(size, buffer_.size());
            std::memcpy(ptr, buffer_.data(), n);
            buffer_.erase(0, n);
            return static_cast<ssize_t>(n);
        }
        if (!is_readable())
            return -1;
        for (;;) {
            auto n = ::recv(fd_, ptr, size, 0);
            if (n < 0 && errno == EINTR)
                continue;
            return n > 0 ? n : -1;
        }
    }

    ssize_t write(char const* ptr, size_t size) override
    {
        size_t sent = 0;
        while (sent < size) {
            if (!is_writable())
                return -1;
            auto n = ::send(fd_, ptr + sent, size - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return -1;
            sent += static_cast<size_t>(n);
        }
        return static_cast<ssize_t>(sent);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address {};
        socklen_t length = sizeof address;
        if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            addressOf(address, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address {};
        socklen_t length = sizeof address;
        if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            addressOf(address, ip, port);
    }

    socket_t socket() const override { return fd_; }

private:
    // Whether the socket has bytes (or its end) before the deadline.
    bool socketReadable() const
    {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        return left.count() > 0 && waitFor(fd_, POLLIN, left);
    }

    int fd_;
    Clock::time_point deadline_ = Clock::now();
    std::string buffer_;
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
    // Replies go out in several writes; without this each waits for the client's delayed ACK.
    int noDelay = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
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
