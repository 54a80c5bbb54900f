#include "tools/httpstream/DeadlineSocket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace httpstream {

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

void sendWithoutDelay(int fd)
{
    int noDelay = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
}

DeadlineSocket::DeadlineSocket(int fd, std::chrono::milliseconds writeTimeout)
    : fd_(fd)
    , writeTimeout_(writeTimeout)
{
}

bool DeadlineSocket::readable() const { return !buffer_.empty() || readableBy(readDeadline()); }

bool DeadlineSocket::writable() const { return waitFor(fd_, POLLOUT, writeTimeout_); }

ssize_t DeadlineSocket::readSome(char* ptr, size_t size)
{
    if (!buffer_.empty()) {
        size_t n = std::min(size, buffer_.size());
        std::memcpy(ptr, buffer_.data(), n);
        buffer_.erase(0, n);
        return static_cast<ssize_t>(n);
    }
    if (!readable())
        return -1;
    return receive(ptr, size);
}

ssize_t DeadlineSocket::writeAll(char const* ptr, size_t size)
{
    size_t sent = 0;
    while (sent < size) {
        if (!writable())
            return -1;
        auto n = send(ptr + sent, size - sent);
        if (n <= 0)
            return -1;
        sent += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(sent);
}

bool DeadlineSocket::waitForRequest(std::chrono::milliseconds wait, std::function<bool()> const& keepWaiting) const
{
    if (!buffer_.empty() || hasPendingBytes())
        return true;
    auto until = Clock::now() + wait;
    while (Clock::now() < until && keepWaiting()) {
        if (waitFor(fd_, POLLIN, std::chrono::milliseconds(100)))
            return true;
    }
    return false;
}

DeadlineSocket::Head DeadlineSocket::readHead(Clock::time_point deadline, size_t limit)
{
    char chunk[4096];
    while (buffer_.find("\r\n\r\n") == std::string::npos) {
        if (buffer_.size() >= limit)
            return Head::tooLarge;
        if (!readableBy(deadline))
            return Head::missing;
        auto n = receive(chunk, sizeof chunk);
        if (n <= 0)
            return Head::missing;
        buffer_.append(chunk, static_cast<size_t>(n));
    }
    return Head::complete;
}

ssize_t DeadlineSocket::receive(char* ptr, size_t size)
{
    for (;;) {
        auto n = ::recv(fd_, ptr, size, 0);
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0 ? n : -1;
    }
}

ssize_t DeadlineSocket::send(char const* ptr, size_t size)
{
    for (;;) {
        auto n = ::send(fd_, ptr, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0 ? n : -1;
    }
}

bool DeadlineSocket::readableBy(Clock::time_point deadline) const
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 && (hasPendingBytes() || waitFor(fd_, POLLIN, left));
}

}
