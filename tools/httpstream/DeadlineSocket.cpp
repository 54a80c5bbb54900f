/*
 * Gives a socket blocking-style reads and writes that end at a deadline. readSome and writeAll
 * wait in readyBy, then call receive or send, where 0 means "not now, wait again" and -1 means the
 * end or a failure. Bytes read ahead by the creator are served before the socket is touched.
 */
#include "tools/httpstream/DeadlineSocket.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

namespace httpstream {

// True also when poll reports an error or hang-up, which the next read or write then meets. The
// time left is worked out again after a signal, so interruptions do not lengthen the wait.
bool waitFor(int fd, short events, std::chrono::milliseconds timeout)
{
    pollfd entry { fd, events, 0 };
    auto until = Clock::now() + timeout;
    for (;;) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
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

// A failed query gives 0, the same as an empty queue.
size_t queuedBytes(int fd, bool unsentOnly)
{
    int queued = 0;
    if (::ioctl(fd, unsentOnly ? SIOCOUTQNSD : SIOCOUTQ, &queued) != 0 || queued < 0)
        return 0;
    return static_cast<size_t>(queued);
}

DeadlineSocket::DeadlineSocket(int fd, std::string readAhead)
    : fd_(fd)
    , buffer_(std::move(readAhead))
{
}

// Bytes already taken from the socket are invisible to poll, so they are checked first.
bool DeadlineSocket::readable() const { return !buffer_.empty() || hasPendingBytes() || readyBy(POLLIN); }

bool DeadlineSocket::writable() const { return readyBy(POLLOUT); }

ssize_t DeadlineSocket::readSome(char* ptr, size_t size)
{
    if (!buffer_.empty()) {
        // With 10 bytes buffered and room for 4, this returns 4 and keeps 6 for the next call.
        size_t n = std::min(size, buffer_.size());
        std::memcpy(ptr, buffer_.data(), n);
        buffer_.erase(0, n);
        return static_cast<ssize_t>(n);
    }
    for (;;) {
        if (!readable())
            return -1;
        auto n = receive(ptr, size);
        if (n != 0)
            return n;
    }
}

// Returns the full size or -1; after a failure, part of the data may already have gone out.
ssize_t DeadlineSocket::writeAll(char const* ptr, size_t size)
{
    size_t sent = 0;
    while (sent < size) {
        if (!writable())
            return -1;
        auto n = send(ptr + sent, size - sent);
        if (n < 0)
            return -1;
        // Room the poll saw and the write did not get (TCP memory pressure, a TLS record that
        // wants a read): wait a little rather than spin.
        if (n == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sent += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(sent);
}

ssize_t DeadlineSocket::receive(char* ptr, size_t size)
{
    for (;;) {
        auto n = ::recv(fd_, ptr, size, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return 0;
        // A recv result of 0 is the peer's close and becomes -1, since 0 is taken for "nothing
        // yet".
        return n > 0 ? n : -1;
    }
}

ssize_t DeadlineSocket::send(char const* ptr, size_t size)
{
    for (;;) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE.
        auto n = ::send(fd_, ptr, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return 0;
        return n > 0 ? n : -1;
    }
}

bool DeadlineSocket::readyBy(short events) const
{
    auto deadlineNow = [&] { return events == POLLIN ? readDeadline() : writeDeadline(); };
    for (auto deadline = deadlineNow();;) {
        // Rounded up: a wait that fails has reached the deadline.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || waitFor(fd_, events, left))
            return left.count() > 0;
        // The deadline may have moved while waiting; only a later one prolongs the wait.
        auto later = deadlineNow();
        if (later <= deadline)
            return false;
        deadline = later;
    }
}

}
