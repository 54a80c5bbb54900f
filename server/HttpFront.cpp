// HttpFront.cpp - a stream over a socket (plain or TLS) that rewrites bodied GET requests.
#include "server/HttpFront.h"

#include <openssl/err.h>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

namespace server {

namespace {

bool waitFor(int fd, short events, time_t seconds, time_t microseconds)
{
    pollfd entry { fd, events, 0 };
    int timeout = static_cast<int>(seconds * 1000 + microseconds / 1000);
    for (;;) {
        int ready = ::poll(&entry, 1, timeout);
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0;
    }
}

void setReceiveTimeout(int fd, std::chrono::microseconds timeout)
{
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout);
    timeval value { static_cast<time_t>(seconds.count()), static_cast<suseconds_t>((timeout - seconds).count()) };
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &value, sizeof value);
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

std::string lowercase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// A request head with a body that httplib would not read turned into a POST.
std::string rewriteHead(std::string head)
{
    if (!head.starts_with("GET "))
        return head;
    bool hasBody = false;
    size_t lineStart = head.find("\r\n");
    while (lineStart != std::string::npos && lineStart + 2 < head.size()) {
        size_t lineEnd = head.find("\r\n", lineStart + 2);
        if (lineEnd == std::string::npos)
            break;
        auto line = lowercase(head.substr(lineStart + 2, lineEnd - lineStart - 2));
        if (line.starts_with("content-length:")) {
            auto value = line.substr(std::strlen("content-length:"));
            hasBody = value.find_first_of("123456789") != std::string::npos;
        } else if (line.starts_with("transfer-encoding:") && line.find("chunked") != std::string::npos) {
            hasBody = true;
        }
        lineStart = lineEnd;
    }
    if (!hasBody)
        return head;
    auto requestLineEnd = head.find("\r\n");
    return "POST" + head.substr(3, requestLineEnd - 3) + "\r\n" + HttpFront::originalMethodHeader + ": GET"
        + head.substr(requestLineEnd);
}

/// httplib reads a request head one byte at a time and then exactly its body, so each
/// request starts where the last one's bytes ended: there the next head is read whole,
/// rewritten if need be, and served from our buffer.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(int fd, SSL* ssl, time_t readSeconds, time_t readMicroseconds, time_t writeSeconds, time_t writeMicroseconds)
        : fd_(fd)
        , ssl_(ssl)
        , readSeconds_(readSeconds)
        , readMicroseconds_(readMicroseconds)
        , writeSeconds_(writeSeconds)
        , writeMicroseconds_(writeMicroseconds)
    {
    }

    void startRequest() { atRequestStart_ = true; }

    /// Whether a new request's first bytes are here or arrive within `seconds`; gives up early
    /// once `keepWaiting` says no (the server stops).
    template<class Predicate>
    bool waitForRequest(time_t seconds, Predicate keepWaiting) const
    {
        if (!buffer_.empty() || (ssl_ && SSL_pending(ssl_) > 0))
            return true;
        for (time_t slice = 0; slice < seconds * 10 && keepWaiting(); ++slice) {
            if (waitFor(fd_, POLLIN, 0, 100'000))
                return true;
        }
        return false;
    }

    bool is_readable() const override
    {
        return !buffer_.empty() || (ssl_ && SSL_pending(ssl_) > 0) || waitFor(fd_, POLLIN, readSeconds_, readMicroseconds_);
    }

    bool is_writable() const override { return waitFor(fd_, POLLOUT, writeSeconds_, writeMicroseconds_); }

    ssize_t read(char* ptr, size_t size) override
    {
        if (atRequestStart_) {
            atRequestStart_ = false;
            if (!readHead())
                return -1;
        }
        if (!buffer_.empty())
            return take(ptr, size);
        if (!is_readable())
            return -1;
        return readRaw(ptr, size);
    }

    ssize_t write(char const* ptr, size_t size) override
    {
        size_t sent = 0;
        while (sent < size) {
            if (!is_writable())
                return -1;
            ssize_t n = 0;
            if (ssl_) {
                n = SSL_write(ssl_, ptr + sent, static_cast<int>(size - sent));
                if (n <= 0)
                    return -1;
            } else {
                n = ::send(fd_, ptr + sent, size - sent, MSG_NOSIGNAL);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    return -1;
            }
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
    ssize_t take(char* ptr, size_t size)
    {
        size_t n = std::min(size, buffer_.size());
        std::memcpy(ptr, buffer_.data(), n);
        buffer_.erase(0, n);
        return static_cast<ssize_t>(n);
    }

    ssize_t readRaw(char* ptr, size_t size)
    {
        for (;;) {
            if (ssl_) {
                int n = SSL_read(ssl_, ptr, static_cast<int>(std::min<size_t>(size, 1 << 30)));
                return n > 0 ? n : -1;
            }
            auto n = ::recv(fd_, ptr, size, 0);
            if (n < 0 && errno == EINTR)
                continue;
            return n > 0 ? n : -1;
        }
    }

    std::chrono::microseconds readTimeout() const
    {
        return std::chrono::seconds(readSeconds_) + std::chrono::microseconds(readMicroseconds_);
    }

    /// Reads up to the end of a head into the buffer and rewrites it. The whole head has one
    /// deadline, the read time-out: a head sent a byte at a time, or garbage that never ends
    /// one, must not hold a worker for a time-out per piece. False when it is not all here by
    /// then, or the client closed: the connection ends.
    bool readHead()
    {
        // A head larger than httplib accepts is left to httplib to refuse.
        constexpr size_t limit = 64 * 1024;
        using Clock = std::chrono::steady_clock;
        auto const deadline = Clock::now() + readTimeout();
        char chunk[4096];
        bool complete = true;
        while (buffer_.find("\r\n\r\n") == std::string::npos && buffer_.size() < limit) {
            auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            bool pending = ssl_ && SSL_pending(ssl_) > 0;
            if (left.count() <= 0 || (!pending && !waitFor(fd_, POLLIN, 0, left.count()))) {
                complete = false;
                break;
            }
            // A TLS record that trickles in would otherwise block SSL_read for a whole time-out.
            setReceiveTimeout(fd_, std::max(left, std::chrono::microseconds(1000)));
            auto n = readRaw(chunk, sizeof chunk);
            if (n <= 0) {
                complete = false;
                break;
            }
            buffer_.append(chunk, static_cast<size_t>(n));
        }
        setReceiveTimeout(fd_, readTimeout());
        if (!complete)
            return false;
        auto end = buffer_.find("\r\n\r\n");
        if (end == std::string::npos)
            return true;
        buffer_ = rewriteHead(buffer_.substr(0, end + 2)) + buffer_.substr(end + 2);
        return true;
    }

    int fd_;
    SSL* ssl_;
    time_t readSeconds_;
    time_t readMicroseconds_;
    time_t writeSeconds_;
    time_t writeMicroseconds_;
    std::string buffer_;
    bool atRequestStart_ = false;
};

}

HttpFront::HttpFront() = default;

HttpFront::HttpFront(std::string const& certificatePemPath, std::string const& keyPemPath)
    : wantsTls_(true)
{
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (!context)
        return;
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    SSL_CTX_set_options(context, SSL_OP_NO_COMPRESSION);
    if (SSL_CTX_use_certificate_chain_file(context, certificatePemPath.c_str()) != 1
        || SSL_CTX_use_PrivateKey_file(context, keyPemPath.c_str(), SSL_FILETYPE_PEM) != 1
        || SSL_CTX_check_private_key(context) != 1) {
        ERR_clear_error();
        SSL_CTX_free(context);
        return;
    }
    tls_ = context;
}

HttpFront::~HttpFront()
{
    if (tls_)
        SSL_CTX_free(tls_);
}

bool HttpFront::process_and_close_socket(socket_t sock)
{
    // A client that connects and says nothing must not hold a worker (or `stop`) for long.
    setReceiveTimeout(sock, std::chrono::seconds(read_timeout_sec_) + std::chrono::microseconds(read_timeout_usec_));
    // Replies go out in several writes; without this each waits for the client's delayed ACK.
    int noDelay = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);

    SSL* ssl = nullptr;
    bool ok = true;
    if (wantsTls_) {
        ssl = tls_ ? SSL_new(tls_) : nullptr;
        ok = ssl && SSL_set_fd(ssl, sock) == 1 && SSL_accept(ssl) == 1;
        if (!ok)
            ERR_clear_error();
    }
    if (ok) {
        ConnectionStream stream(sock, ssl, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_, write_timeout_usec_);
        auto remaining = keep_alive_max_count_;
        auto isServing = [this] { return svr_sock_ != INVALID_SOCKET; };
        while (isServing() && remaining > 0 && stream.waitForRequest(keep_alive_timeout_sec_, isServing)) {
            --remaining;
            bool closed = false;
            stream.startRequest();
            ok = process_request(stream, remaining == 0, closed, [](httplib::Request&) {});
            if (!ok || closed)
                break;
        }
    }
    if (ssl) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

}
