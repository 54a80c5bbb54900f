#include "tools/httpstream/SocketStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace httpstream {

namespace {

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

}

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

SocketStream::SocketStream(int fd, std::chrono::milliseconds writeTimeout)
    : fd_(fd)
    , writeTimeout_(writeTimeout)
{
}

bool SocketStream::is_readable() const { return !buffer_.empty() || readableBy(readDeadline()); }

bool SocketStream::is_writable() const { return waitFor(fd_, POLLOUT, writeTimeout_); }

ssize_t SocketStream::read(char* ptr, size_t size)
{
    if (!buffer_.empty()) {
        size_t n = std::min(size, buffer_.size());
        std::memcpy(ptr, buffer_.data(), n);
        buffer_.erase(0, n);
        return static_cast<ssize_t>(n);
    }
    if (!is_readable())
        return -1;
    return receive(ptr, size);
}

ssize_t SocketStream::write(char const* ptr, size_t size)
{
    size_t sent = 0;
    while (sent < size) {
        if (!is_writable())
            return -1;
        auto n = send(ptr + sent, size - sent);
        if (n <= 0)
            return -1;
        sent += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(sent);
}

void SocketStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address {};
    socklen_t length = sizeof address;
    if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        addressOf(address, ip, port);
}

void SocketStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address {};
    socklen_t length = sizeof address;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        addressOf(address, ip, port);
}

bool SocketStream::waitForRequest(std::chrono::milliseconds wait, std::function<bool()> const& keepWaiting) const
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

SocketStream::Head SocketStream::readHead(Clock::time_point deadline, size_t limit)
{
    char chunk[4096];
    while (buffer_.find("\r\n\r\n") == std::string::npos) {
        if (buffer_.size() >= limit)
            return Head::tooLarge;
        if (!readableBy(deadline))
            return Head::missing;
        beforeHeadRead(std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()));
        auto n = receive(chunk, sizeof chunk);
        if (n <= 0)
            return Head::missing;
        buffer_.append(chunk, static_cast<size_t>(n));
    }
    return Head::complete;
}

ssize_t SocketStream::receive(char* ptr, size_t size)
{
    for (;;) {
        auto n = ::recv(fd_, ptr, size, 0);
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0 ? n : -1;
    }
}

ssize_t SocketStream::send(char const* ptr, size_t size)
{
    for (;;) {
        auto n = ::send(fd_, ptr, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0 ? n : -1;
    }
}

bool SocketStream::readableBy(Clock::time_point deadline) const
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 && (hasPendingBytes() || waitFor(fd_, POLLIN, left));
}

}
