// HttpFront.cpp - a stream over a socket (plain or TLS) that rewrites bodied GET requests.
#include "server/HttpFront.h"

#include "tools/httpstream/SocketStream.h"

#include <openssl/err.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

namespace server {

namespace {

std::chrono::milliseconds leftUntil(httpstream::Clock::time_point deadline)
{
    return std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(deadline - httpstream::Clock::now()));
}

/// Runs one TLS call on a non-blocking socket until it is done, waiting for the socket between
/// tries, by `deadline`: a peer that trickles its bytes, a record or a hello a byte at a time,
/// gets no more time than one that sends nothing. The call's result, or -1 when it failed or the
/// deadline passed.
template<class Call>
int tlsCall(SSL* ssl, httpstream::Clock::time_point deadline, Call call)
{
    for (;;) {
        ERR_clear_error();
        int result = call();
        if (result > 0)
            return result;
        short events = 0;
        switch (SSL_get_error(ssl, result)) {
        case SSL_ERROR_WANT_READ:
            events = POLLIN;
            break;
        case SSL_ERROR_WANT_WRITE:
            events = POLLOUT;
            break;
        default:
            ERR_clear_error();
            return -1;
        }
        if (!httpstream::waitFor(SSL_get_fd(ssl), events, leftUntil(deadline)))
            return -1;
    }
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
/// rewritten if need be, and served from our buffer. Over TLS when `ssl` is set (its socket
/// non-blocking). A request, head and body, has one deadline, the read time-out from its first
/// byte: a client that sends a byte every few seconds must not hold a worker for a time-out per
/// byte.
class ConnectionStream final : public httpstream::SocketStream {
public:
    ConnectionStream(int fd, SSL* ssl, std::chrono::microseconds readTimeout, std::chrono::microseconds writeTimeout)
        : SocketStream(fd, std::chrono::duration_cast<std::chrono::milliseconds>(writeTimeout))
        , ssl_(ssl)
        , readTimeout_(readTimeout)
        , writeTimeout_(std::chrono::duration_cast<std::chrono::milliseconds>(writeTimeout))
    {
    }

    void startRequest()
    {
        atRequestStart_ = true;
        requestDeadline_ = httpstream::Clock::now() + readTimeout_;
    }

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
    httpstream::Clock::time_point readDeadline() const override { return requestDeadline_; }

    bool hasPendingBytes() const override { return ssl_ && SSL_pending(ssl_) > 0; }

    ssize_t receive(char* ptr, size_t size) override
    {
        if (!ssl_)
            return SocketStream::receive(ptr, size);
        return tlsCall(ssl_, requestDeadline_, [&] { return SSL_read(ssl_, ptr, static_cast<int>(std::min<size_t>(size, 1 << 30))); });
    }

    ssize_t send(char const* ptr, size_t size) override
    {
        if (!ssl_)
            return SocketStream::send(ptr, size);
        return tlsCall(ssl_, httpstream::Clock::now() + writeTimeout_, [&] { return SSL_write(ssl_, ptr, static_cast<int>(std::min<size_t>(size, 1 << 30))); });
    }

    /// Reads up to the end of a head into the buffer and rewrites it; the body then reads to the
    /// same deadline. False when the head is not all here by then, or the client closed: the
    /// connection ends.
    bool readHead()
    {
        // A head larger than httplib accepts is left to httplib to refuse.
        constexpr size_t limit = 64 * 1024;
        auto head = SocketStream::readHead(requestDeadline_, limit);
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
    std::chrono::milliseconds writeTimeout_;
    httpstream::Clock::time_point requestDeadline_ = httpstream::Clock::now();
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
    auto const readTimeout = std::chrono::seconds(read_timeout_sec_) + std::chrono::microseconds(read_timeout_usec_);
    httpstream::sendWithoutDelay(sock);

    SSL* ssl = nullptr;
    bool ok = true;
    if (wantsTls_) {
        // The whole handshake has the read time-out: a client hello sent a byte at a time, or
        // never, must not hold a worker (or `stop`) for longer.
        auto deadline = httpstream::Clock::now() + readTimeout;
        ssl = tls_ ? SSL_new(tls_) : nullptr;
        int flags = ::fcntl(sock, F_GETFL);
        ok = ssl && flags >= 0 && ::fcntl(sock, F_SETFL, flags | O_NONBLOCK) == 0 && SSL_set_fd(ssl, sock) == 1
            && tlsCall(ssl, deadline, [ssl] { return SSL_accept(ssl); }) == 1;
        ERR_clear_error();
    }
    if (ok) {
        ConnectionStream stream(sock, ssl, readTimeout, std::chrono::seconds(write_timeout_sec_) + std::chrono::microseconds(write_timeout_usec_));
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
