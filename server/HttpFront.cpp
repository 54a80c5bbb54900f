// HttpFront.cpp - a stream over a socket (plain or TLS) that rewrites bodied GET requests.
#include "server/HttpFront.h"

#include "tools/httpstream/SocketStream.h"

#include <openssl/err.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

namespace server {

namespace {

void setReceiveTimeout(int fd, std::chrono::microseconds timeout)
{
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout);
    timeval value { static_cast<time_t>(seconds.count()), static_cast<suseconds_t>((timeout - seconds).count()) };
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &value, sizeof value);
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
/// rewritten if need be, and served from our buffer. Over TLS when `ssl` is set.
class ConnectionStream final : public httpstream::SocketStream {
public:
    ConnectionStream(int fd, SSL* ssl, std::chrono::microseconds readTimeout, std::chrono::microseconds writeTimeout)
        : SocketStream(fd, std::chrono::duration_cast<std::chrono::milliseconds>(writeTimeout))
        , ssl_(ssl)
        , readTimeout_(readTimeout)
    {
    }

    void startRequest() { atRequestStart_ = true; }

    ssize_t read(char* ptr, size_t size) override
    {
        if (atRequestStart_) {
            atRequestStart_ = false;
            if (!readHead())
                return -1;
        }
        return SocketStream::read(ptr, size);
    }

private:
    httpstream::Clock::time_point readDeadline() const override
    {
        return httpstream::Clock::now() + readTimeout_;
    }

    bool hasPendingBytes() const override { return ssl_ && SSL_pending(ssl_) > 0; }

    void beforeHeadRead(std::chrono::microseconds left) override
    {
        // A TLS record that trickles in would otherwise block SSL_read for a whole time-out.
        setReceiveTimeout(fd(), std::max(left, std::chrono::microseconds(1000)));
    }

    ssize_t receive(char* ptr, size_t size) override
    {
        if (!ssl_)
            return SocketStream::receive(ptr, size);
        int n = SSL_read(ssl_, ptr, static_cast<int>(std::min<size_t>(size, 1 << 30)));
        return n > 0 ? n : -1;
    }

    ssize_t send(char const* ptr, size_t size) override
    {
        if (!ssl_)
            return SocketStream::send(ptr, size);
        int n = SSL_write(ssl_, ptr, static_cast<int>(size));
        return n > 0 ? n : -1;
    }

    /// Reads up to the end of a head into the buffer and rewrites it. The whole head has one
    /// deadline, the read time-out: a head sent a byte at a time, or garbage that never ends
    /// one, must not hold a worker for a time-out per piece. False when it is not all here by
    /// then, or the client closed: the connection ends.
    bool readHead()
    {
        // A head larger than httplib accepts is left to httplib to refuse.
        constexpr size_t limit = 64 * 1024;
        auto head = SocketStream::readHead(httpstream::Clock::now() + readTimeout_, limit);
        setReceiveTimeout(fd(), readTimeout_);
        if (head == Head::missing)
            return false;
        if (head == Head::complete) {
            auto& bytes = buffer();
            auto end = bytes.find("\r\n\r\n");
            bytes = rewriteHead(bytes.substr(0, end + 2)) + bytes.substr(end + 2);
        }
        return true;
    }

    SSL* ssl_;
    std::chrono::microseconds readTimeout_;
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
    // No session tickets: the app resumes no session (a resumed one would skip its pin check), and
    // tickets, written after the handshake, can reach a client after its first request, where
    // anything that reads the bytes (a relay, a trace) takes them for the reply.
    SSL_CTX_set_num_tickets(context, 0);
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
    httpstream::sendWithoutDelay(sock);

    SSL* ssl = nullptr;
    bool ok = true;
    if (wantsTls_) {
        ssl = tls_ ? SSL_new(tls_) : nullptr;
        ok = ssl && SSL_set_fd(ssl, sock) == 1 && SSL_accept(ssl) == 1;
        if (!ok)
            ERR_clear_error();
    }
    if (ok) {
        ConnectionStream stream(sock, ssl, std::chrono::seconds(read_timeout_sec_) + std::chrono::microseconds(read_timeout_usec_),
            std::chrono::seconds(write_timeout_sec_) + std::chrono::microseconds(write_timeout_usec_));
        auto remaining = keep_alive_max_count_;
        auto isServing = [this] { return svr_sock_ != INVALID_SOCKET; };
        // The keep-alive times the idling between requests; a new connection's first request has
        // the read time-out, as a client that has just connected may be slow to write it.
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::seconds(read_timeout_sec_) + std::chrono::microseconds(read_timeout_usec_));
        while (isServing() && remaining > 0 && stream.waitForRequest(wait, isServing)) {
            wait = idleTimeout_;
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
