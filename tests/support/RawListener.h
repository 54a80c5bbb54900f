// RawListener.h - one plain HTTP connection on loopback answered with bytes as given.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

namespace test {

/// A socket listening on loopback at a port the system picks, which it puts in `port`.
inline int listenOnLoopback(int backlog, int& port)
{
    int listening = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listening, backlog);
    ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return listening;
}

/// A socket connected to `port` on loopback; -1 when nobody listens there.
inline int connectToLoopback(int port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

/// A request's head and body (of the head's Content-Length) as they came; nothing when the
/// connection ends first.
inline std::optional<std::string> readHttpRequest(int connection)
{
    std::string received;
    char buffer[65536];
    size_t expected = std::string::npos;
    while (received.size() < expected) {
        ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0)
            return std::nullopt;
        received.append(buffer, size_t(count));
        auto headEnd = received.find("\r\n\r\n");
        if (headEnd != std::string::npos && expected == std::string::npos) {
            size_t bodyLength = 0;
            auto field = received.find("Content-Length: ");
            if (field != std::string::npos && field < headEnd)
                bodyLength = std::stoul(received.substr(field + 16));
            expected = headEnd + 4 + bodyLength;
        }
    }
    return received;
}

/// Accepts one connection on loopback, keeps the request's bytes as they came (head, and a body
/// of the head's Content-Length) and sends `reply` as it is. Then closes, or with `holdOpen`
/// waits (10 s at most) for the client to close first: a reply that stops mid-way.
class RawListener {
public:
    explicit RawListener(std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}", bool holdOpen = false)
        : reply_(std::move(reply))
        , holdOpen_(holdOpen)
    {
        socket_ = listenOnLoopback(1, port_);
        thread_ = std::thread([this] { serveOne(); });
    }
    ~RawListener()
    {
        ::shutdown(socket_, SHUT_RDWR);
        thread_.join();
        ::close(socket_);
    }
    RawListener(RawListener const&) = delete;
    RawListener& operator=(RawListener const&) = delete;

    int port() const { return port_; }
    std::string url(std::string const& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    /// The request's head and body; complete once the reply has been received.
    std::string const& received() const { return received_; }

private:
    void serveOne()
    {
        int connection = ::accept(socket_, nullptr, nullptr);
        if (connection < 0)
            return;
        received_ = readHttpRequest(connection).value_or("");
        ::send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        pollfd closed { connection, POLLIN, 0 };
        char buffer[4096];
        while (holdOpen_ && ::poll(&closed, 1, 10'000) > 0 && ::recv(connection, buffer, sizeof buffer, 0) > 0) { }
        ::close(connection);
    }

    std::string reply_;
    bool holdOpen_;
    int socket_ = -1;
    int port_ = 0;
    std::string received_;
    std::thread thread_;
};

/// Answers the first request on loopback with `reply` (a redirect, say) and then lets nothing
/// else through: with `Next::refused` it stops listening as it takes that first connection, so a
/// connection that follows is refused; with `Next::reset` it closes the first connection once
/// answered and resets the next one unread.
class AnswerOnceListener {
public:
    enum class Next { refused, reset };

    AnswerOnceListener(std::string reply, Next next)
        : reply_(std::move(reply))
        , next_(next)
    {
        socket_ = listenOnLoopback(1, port_);
        thread_ = std::thread([this] { serve(); });
    }
    ~AnswerOnceListener()
    {
        if (int listening = socket_.exchange(-1); listening >= 0) {
            ::shutdown(listening, SHUT_RDWR);
            thread_.join();
            ::close(listening);
        } else {
            thread_.join();
        }
    }
    AnswerOnceListener(AnswerOnceListener const&) = delete;
    AnswerOnceListener& operator=(AnswerOnceListener const&) = delete;

    int port() const { return port_; }
    std::string url(std::string const& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    /// The first request's head and body; complete once its reply has been received.
    std::string const& received() const { return received_; }

private:
    void serve()
    {
        int listening = socket_.load();
        int connection = ::accept(listening, nullptr, nullptr);
        if (connection < 0)
            return;
        if (next_ == Next::refused && socket_.exchange(-1) >= 0)
            ::close(listening);
        received_ = readHttpRequest(connection).value_or("");
        ::send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        ::close(connection);
        if (next_ != Next::reset)
            return;
        pollfd next { listening, POLLIN, 0 };
        if (::poll(&next, 1, 10'000) <= 0 || (connection = ::accept(listening, nullptr, nullptr)) < 0)
            return;
        linger reset { 1, 0 };
        ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(connection);
    }

    std::string reply_;
    Next next_;
    std::atomic<int> socket_ { -1 };
    int port_ = 0;
    std::string received_;
    std::thread thread_;
};

}
