/*
 * Carries one HTTP request from its URL to a parsed response on the calling thread. send() checks
 * the request, then a Connection looks up and connects the host, does the TLS handshake if asked
 * for, and writes head and body. After that readHead() and readBody() work through that
 * connection's buffer, so bytes received beyond what one step used wait there for the next. The
 * client holds the socket number under its mutex while Connection keeps a copy, which lets another
 * thread stop the request. Failures come back as false or an empty optional.
 */
#include "tools/httpstream/HttpClient.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <ctime>

namespace httpstream {

namespace {

using Steady = std::chrono::steady_clock;

constexpr size_t headLimit = 64 * 1024;
constexpr size_t readSize = 16 * 1024;

// The explicit length of 3 keeps the NUL in the searched set; a view of the bare literal would end
// before it. A line break let through would start a new line inside the request head.
bool holdsLineBreak(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

struct Target {
    bool tls = false;
    std::string host; // without the brackets of an IPv6 address
    std::string port;
    std::string hostField;
    std::string pathAndQuery;
};

std::optional<Target> targetOf(std::string_view url)
{
    auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos)
        return std::nullopt;
    Target target;
    auto scheme = url.substr(0, schemeEnd);
    if (sameIgnoringCase(scheme, "https"))
        target.tls = true;
    else if (!sameIgnoringCase(scheme, "http"))
        return std::nullopt;
    auto rest = url.substr(schemeEnd + 3);
    auto authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    auto authority = rest.substr(0, authorityEnd);
    auto path = rest.substr(authorityEnd);
    path = path.substr(0, path.find('#'));
    // Appended rather than "/" + path: GCC 12 at -O3 warns falsely on that copy.
    target.pathAndQuery = path.empty() || path.front() != '/' ? std::string("/").append(path) : std::string(path);
    // A space would end the target early in the request line, so the URL must already have it
    // percent-encoded.
    if (holdsLineBreak(target.pathAndQuery) || target.pathAndQuery.find(' ') != std::string::npos)
        return std::nullopt;

    std::string_view host = authority;
    std::string_view port;
    // Brackets come first, because the colons inside an IPv6 address would otherwise be taken for
    // the port's. "[::1]" and "[::1]:8443" pass, while "[::1]:" and "[::1]x" are refused.
    if (authority.starts_with('[')) {
        auto close = authority.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = authority.substr(1, close - 1);
        auto after = authority.substr(close + 1);
        if (!after.empty() && (after.front() != ':' || after.size() == 1))
            return std::nullopt;
        if (!after.empty())
            port = after.substr(1);
    } else if (auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    // User information ("user@host") is refused here rather than stripped.
    if (host.empty() || host.find_first_of("@[] \t\r\n") != std::string_view::npos)
        return std::nullopt;
    target.host = host;
    if (port.empty()) {
        target.port = target.tls ? "443" : "80";
        target.hostField = std::string(authority.substr(0, authority.find(':', host.size())));
    } else {
        int number = 0;
        // The number must use up the whole text, so "80x" is refused. Written back as digits it
        // suits AI_NUMERICSERV in open(): "0080" becomes "80".
        auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
        if (error != std::errc() || end != port.data() + port.size() || number < 1 || number > 65535)
            return std::nullopt;
        target.port = std::to_string(number);
        target.hostField = std::string(authority);
    }
    return target;
}

/// SIGPIPE held back for the calling thread: a peer gone mid-write (OpenSSL writes with
/// write(2), which cannot be told not to raise it) fails the write instead of ending the program.
class SigpipeHeld {
public:
    SigpipeHeld()
    {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // A SIGPIPE already pending before the block is not this request's doing, so the
        // destructor must leave it in place.
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~SigpipeHeld()
    {
        if (!wasPending_) {
            timespec none {};
            // Takes a SIGPIPE raised meanwhile off the pending set without waiting. This has to
            // come before the old mask returns, which could deliver the signal at once.
            while (sigtimedwait(&pipe_, nullptr, &none) == SIGPIPE) { }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    SigpipeHeld(SigpipeHeld const&) = delete;
    SigpipeHeld& operator=(SigpipeHeld const&) = delete;

private:
    sigset_t pipe_ {};
    sigset_t previous_ {};
    bool wasPending_ = false;
};

/// Waits up to `timeout` for `events`; false when they did not come.
bool ready(int fd, short events, std::chrono::milliseconds timeout)
{
    pollfd entry { fd, events, 0 };
    // With a fixed end time, signals cannot stretch the wait: after EINTR only the remainder is
    // polled for. The clamp below keeps a passed end from becoming a negative timeout, which
    // poll() takes as no limit.
    auto until = Steady::now() + timeout;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Steady::now()).count();
        int count = ::poll(&entry, 1, static_cast<int>(std::clamp<long long>(left, 0, 1'000'000'000)));
        if (count < 0 && errno == EINTR)
            continue;
        // An error or hang-up on the socket also counts as ready; the caller's next call on it
        // then brings the error out.
        return count > 0;
    }
}

std::chrono::milliseconds leftUntil(Steady::time_point deadline)
{
    return std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()));
}

/// "HTTP/1.x NNN reason": the status, or nothing.
std::optional<int> statusOf(std::string_view line)
{
    // Index 8 must hold the space after the version and index 12, if there is one, the space after
    // the code. "HTTP/1.1 200" passes without a reason, "HTTP/1.1 2000" does not.
    if (!line.starts_with("HTTP/1.") || line.size() < 12 || line[8] != ' ' || (line.size() > 12 && line[12] != ' '))
        return std::nullopt;
    int status = 0;
    for (char c : line.substr(9, 3)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        status = status * 10 + (c - '0');
    }
    return status >= 100 ? std::optional<int>(status) : std::nullopt;
}

/// The number of a Content-Length or a chunk size; nothing when it is not one or too large.
std::optional<uint64_t> numberOf(std::string_view text, int base)
{
    uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Digits must fill the whole text: "0x1a" in base 16 stops after the 0 and is refused, as is a
    // list such as "5, 5" in base 10.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > (uint64_t(1) << 62))
        return std::nullopt;
    return value;
}

}

/// One connection of a request: its socket, its TLS session, and the bytes read but not yet used.
class Connection {
public:
    // Both are kept as references, so the client and the request must outlive the connection.
    Connection(HttpClient& owner, HttpRequest const& request)
        : owner_(owner)
        , request_(request)
    {
    }
    ~Connection()
    {
        // The session is freed while its socket is still open. SSL_set_fd() does not pass on
        // ownership of the number, so release() is what closes it.
        if (ssl_)
            SSL_free(ssl_);
        if (context_)
            SSL_CTX_free(context_);
        if (fd_ >= 0)
            owner_.release();
    }
    Connection(Connection const&) = delete;
    Connection& operator=(Connection const&) = delete;

    bool open(Target const& target)
    {
        // One deadline covers the attempts at all addresses and the handshake after them, so a
        // slow first address leaves less time for the others. It cannot cut getaddrinfo() short.
        auto deadline = Steady::now() + request_.connectTimeout;
        addrinfo hints {};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_NUMERICSERV;
        addrinfo* found = nullptr;
        if (::getaddrinfo(target.host.c_str(), target.port.c_str(), &hints, &found) != 0)
            return false;
        bool connected = false;
        for (auto* address = found; address && !connected && !owner_.stopped(); address = address->ai_next)
            connected = connectTo(*address, deadline);
        ::freeaddrinfo(found);
        if (!connected)
            return false;
        // Head and body go out in separate writes; without this a small second one could be held
        // until the first is acknowledged.
        int noDelay = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        return !target.tls || handshake(target, deadline);
    }

    bool writeAll(std::string_view bytes)
    {
        // On a wait `bytes` stays as it was, because OpenSSL wants an unfinished SSL_write()
        // repeated with the same data. Each wait gets the full readTimeout anew, so a slow peer
        // that keeps taking bytes does not time out.
        while (!bytes.empty()) {
            if (owner_.stopped())
                return false;
            ssize_t sent = ssl_ ? sslWrite(bytes) : ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent > 0) {
                bytes.remove_prefix(static_cast<size_t>(sent));
                continue;
            }
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || !ready(fd_, POLLOUT, request_.readTimeout))
                return false;
        }
        return true;
    }

    /// More bytes into `buffer`: false at the end of the stream, on a failure or a stop.
    bool fill()
    {
        char chunk[readSize];
        for (;;) {
            if (owner_.stopped())
                return false;
            short waitFor = POLLIN;
            ssize_t count;
            if (ssl_) {
                // SSL_get_error() also looks at the thread's error queue, where an old entry could
                // make a mere wait look like a failure.
                ERR_clear_error();
                // Reading comes before any wait, since OpenSSL may already hold decrypted bytes
                // that poll() on the socket would not show.
                int got = SSL_read(ssl_, chunk, sizeof chunk);
                if (got > 0) {
                    count = got;
                } else {
                    int error = SSL_get_error(ssl_, got);
                    if (error == SSL_ERROR_WANT_WRITE)
                        waitFor = POLLOUT;
                    else if (error != SSL_ERROR_WANT_READ)
                        return fail(error == SSL_ERROR_ZERO_RETURN ? Ending::closed : Ending::failed);
                    // Gives a TLS wait the form of a recv() that found nothing, so that both kinds
                    // share the checks below.
                    count = -1;
                    errno = EAGAIN;
                }
            } else {
                count = ::recv(fd_, chunk, sizeof chunk, 0);
            }
            if (count > 0) {
                buffer.append(chunk, static_cast<size_t>(count));
                return !owner_.stopped();
            }
            if (count == 0)
                return fail(Ending::closed);
            if (errno == EINTR)
                continue;
            if ((errno != EAGAIN && errno != EWOULDBLOCK) || !ready(fd_, waitFor, request_.readTimeout))
                return fail(Ending::failed);
        }
    }

    /// Whether the last fill() ended at the stream's clean end (rather than failing or stopping).
    bool closedCleanly() const { return ending_ == Ending::closed && !owner_.stopped(); }

    std::string buffer;

private:
    // `none` stands until a read ends the stream, and a stop noticed between reads leaves it so.
    // As stop() shuts the socket down, a read may also report `closed` because of it; hence
    // closedCleanly() asks for stopped() too.
    enum class Ending { none, closed, failed };

    bool fail(Ending ending)
    {
        ending_ = ending;
        return false;
    }

    bool connectTo(addrinfo const& address, Steady::time_point deadline)
    {
        int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
        if (fd < 0)
            return false;
        // The client must know the socket before connect(), so that stop() can reach it during the
        // wait. If adopt() refuses, it has already closed the number, and fd_ stays -1 so that the
        // destructor releases nothing.
        if (!owner_.adopt(fd))
            return false;
        fd_ = fd;
        int result = ::connect(fd, address.ai_addr, address.ai_addrlen);
        // A non-blocking connect() usually reports EINPROGRESS, and the socket turns writable on
        // failure as well as on success. SO_ERROR tells which it was.
        if (result != 0 && errno == EINPROGRESS && ready(fd, POLLOUT, leftUntil(deadline))) {
            int error = 0;
            socklen_t size = sizeof error;
            result = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0 ? 0 : -1;
        }
        // A stop during the attempt counts as a failure even if the connection came about.
        if (result == 0 && !owner_.stopped())
            return true;
        owner_.release();
        fd_ = -1;
        return false;
    }

    // Sets up a context and session for this one connection. What a failure leaves behind is freed
    // by the destructor, so the early returns need no cleanup.
    bool handshake(Target const& target, Steady::time_point deadline)
    {
        context_ = SSL_CTX_new(TLS_client_method());
        if (!context_)
            return false;
#ifdef SSL_OP_IGNORE_UNEXPECTED_EOF
        // A close without close_notify ends a close-delimited body as servers commonly send it.
        SSL_CTX_set_options(context_, SSL_OP_IGNORE_UNEXPECTED_EOF);
#endif
        if (request_.verifyCertificate) {
            SSL_CTX_set_verify(context_, SSL_VERIFY_PEER, nullptr);
            if (request_.configureTrust)
                request_.configureTrust(context_);
            else
                SSL_CTX_set_default_verify_paths(context_);
        } else {
            SSL_CTX_set_verify(context_, SSL_VERIFY_NONE, nullptr);
        }
        ssl_ = SSL_new(context_);
        if (!ssl_ || SSL_set_fd(ssl_, fd_) != 1)
            return false;
        in6_addr literal {};
        // Server name indication is for host names, not address literals. Here just the outcome of
        // parsing counts; the in6_addr has room for either family.
        bool isAddress = ::inet_pton(AF_INET, target.host.c_str(), &literal) == 1 || ::inet_pton(AF_INET6, target.host.c_str(), &literal) == 1;
        if (!isAddress)
            SSL_set_tlsext_host_name(ssl_, target.host.c_str());
        // An address is checked against the certificate's IP names, a host name against its DNS names.
        if (request_.verifyCertificate && SSL_set1_host(ssl_, target.host.c_str()) != 1)
            return false;
        for (;;) {
            if (owner_.stopped())
                return false;
            ERR_clear_error();
            int result = SSL_connect(ssl_);
            if (result == 1)
                return !request_.verifyCertificate || SSL_get_verify_result(ssl_) == X509_V_OK;
            int error = SSL_get_error(ssl_, result);
            // Zero marks an error that waiting cannot cure, such as a rejected certificate, and
            // ends the loop.
            short waitFor = error == SSL_ERROR_WANT_READ ? POLLIN : error == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
            if (!waitFor || !ready(fd_, waitFor, leftUntil(deadline)))
                return false;
        }
    }

    ssize_t sslWrite(std::string_view bytes)
    {
        ERR_clear_error();
        // SSL_write() takes an int, so one call is capped at 1 GiB and writeAll() loops for the
        // rest.
        int size = static_cast<int>(std::min<size_t>(bytes.size(), 1 << 30));
        int sent = SSL_write(ssl_, bytes.data(), size);
        if (sent > 0)
            return sent;
        // The result is put into errno so that writeAll() can judge a TLS write like send():
        // EAGAIN waits and tries again, EPIPE gives up.
        int error = SSL_get_error(ssl_, sent);
        // A TLS write waiting for a read (a renegotiation) is not expected of a server here.
        errno = error == SSL_ERROR_WANT_WRITE ? EAGAIN : EPIPE;
        return -1;
    }

    HttpClient& owner_;
    HttpRequest const& request_;
    int fd_ = -1;
    SSL_CTX* context_ = nullptr;
    SSL* ssl_ = nullptr;
    Ending ending_ = Ending::none;
};

namespace {

/// Reads a line ending in LF (CR before it dropped) of at most `limit` bytes from the connection.
std::optional<std::string> readLine(Connection& connection, size_t limit)
{
    for (;;) {
        auto end = connection.buffer.find('\n');
        // The LF must lie at an index below `limit`, with a CR counted. For a limit of 2, "\r\n"
        // has it at 1 and passes, while "ab\r\n" has it at 3 and fails. A limit of 0 fails without
        // reading.
        if (end != std::string::npos && end < limit) {
            std::string line = connection.buffer.substr(0, end);
            connection.buffer.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return line;
        }
        if (connection.buffer.size() >= limit || !connection.fill())
            return std::nullopt;
    }
}

/// The head of a response (1xx heads skipped); nothing when it is malformed, too large or missing.
std::optional<HttpResponse> readHead(Connection& connection)
{
    // Declared outside the loop so that interim heads draw on the same budget; a server sending
    // 1xx heads without end runs out of it.
    size_t budget = headLimit;
    for (;;) {
        auto statusLine = readLine(connection, budget);
        if (!statusLine)
            return std::nullopt;
        // The 2 stands for the CRLF that readLine() removed: "HTTP/1.1 200 OK" takes 17 from the
        // budget. The min() keeps the unsigned budget from wrapping below zero.
        budget -= std::min(budget, statusLine->size() + 2);
        auto status = statusOf(*statusLine);
        if (!status)
            return std::nullopt;
        HttpResponse response;
        response.status = *status;
        for (;;) {
            auto line = readLine(connection, budget);
            if (!line)
                return std::nullopt;
            budget -= std::min(budget, line->size() + 2);
            if (line->empty())
                break;
            auto colon = line->find(':');
            std::string_view name = std::string_view(*line).substr(0, colon);
            // A folded continuation line fails here too, as it either lacks a colon or has a blank
            // in what would be its name.
            if (colon == std::string::npos || colon == 0 || name.find_first_of(" \t") != std::string_view::npos)
                return std::nullopt;
            response.headers.add(std::string(name), std::string(trimmedField(std::string_view(*line).substr(colon + 1))));
        }
        // 101 is final although it is a 1xx, because another protocol follows it on the
        // connection.
        if (response.status >= 200 || response.status == 101)
            return response;
    }
}

/// Hands body bytes on: to the callback, or into the response.
struct BodySink {
    HttpRequest const& request;
    HttpResponse& response;

    bool take(std::string_view bytes)
    {
        if (bytes.empty())
            return true;
        if (request.onData)
            return request.onData(bytes);
        // Compares with the room left, which cannot wrap: with a maximum of 10 and 8 collected, 3
        // bytes exceed the 2 left and none of them is appended. With onData this limit does not
        // apply.
        if (bytes.size() > request.maximumBody - std::min(request.maximumBody, response.body.size()))
            return false;
        response.body.append(bytes);
        return true;
    }
};

// Uses up buffered bytes before reading more and leaves what lies beyond `length`: with 5 to read
// and "hello\r\n" buffered, the CRLF stays for the caller. A stream that ends early fails.
bool readSized(Connection& connection, BodySink& sink, uint64_t length)
{
    while (length > 0) {
        if (connection.buffer.empty() && !connection.fill())
            return false;
        auto size = static_cast<size_t>(std::min<uint64_t>(length, connection.buffer.size()));
        bool goOn = sink.take(std::string_view(connection.buffer).substr(0, size));
        connection.buffer.erase(0, size);
        length -= size;
        if (!goOn)
            return false;
    }
    return true;
}

bool readChunked(Connection& connection, BodySink& sink)
{
    constexpr size_t sizeLineLimit = 1024;
    for (;;) {
        auto line = readLine(connection, sizeLineLimit);
        if (!line)
            return false;
        // Chunk extensions after ';' are ignored, so "1a;x=y" means 26 bytes.
        auto size = numberOf(trimmedField(std::string_view(*line).substr(0, line->find(';'))), 16);
        if (!size)
            return false;
        if (*size == 0)
            break;
        if (!readSized(connection, sink, *size))
            return false;
        // The line break after a chunk's data must come at once; other bytes there mean that the
        // size was wrong.
        auto end = readLine(connection, 2);
        if (!end || !end->empty())
            return false;
    }
    // Trailers, dropped.
    size_t budget = headLimit;
    // The body counts as complete only once the empty line after the trailers has come.
    for (;;) {
        auto line = readLine(connection, budget);
        if (!line)
            return false;
        if (line->empty())
            return true;
        budget -= std::min(budget, line->size() + 2);
    }
}

// Here the end of the stream is the sole mark of the body's end, so a timeout, failure or stop
// must not pass for it. That is why closedCleanly() gives the result.
bool readUntilClose(Connection& connection, BodySink& sink)
{
    for (;;) {
        if (!sink.take(connection.buffer))
            return false;
        connection.buffer.clear();
        if (!connection.fill())
            return connection.closedCleanly();
    }
}

bool readBody(Connection& connection, HttpRequest const& request, HttpResponse& response)
{
    // These responses have no body whatever their headers say; a HEAD response may well give a
    // Content-Length, and reading would wait for bytes that do not come.
    if (sameIgnoringCase(request.method, "HEAD") || response.status == 204 || response.status == 304 || response.status < 200)
        return true;
    BodySink sink { request, response };
    // Transfer-Encoding goes before Content-Length, and its last coding decides the framing.
    // "gzip, chunked" is read as chunks, and the body handed on is still gzip data.
    auto coding = response.headers.value("Transfer-Encoding");
    if (!coding.empty()) {
        auto last = trimmedField(std::string_view(coding).substr(coding.rfind(',') == std::string::npos ? 0 : coding.rfind(',') + 1));
        return sameIgnoringCase(last, "chunked") ? readChunked(connection, sink) : readUntilClose(connection, sink);
    }
    std::optional<uint64_t> length;
    // Repeated fields must agree: 5 and 5 reads five bytes, 5 and 6 fails because the body's end
    // would be in doubt.
    for (auto const& [name, value] : response.headers.fields()) {
        if (!sameIgnoringCase(name, "Content-Length"))
            continue;
        auto number = numberOf(trimmedField(value), 10);
        if (!number || (length && *length != *number))
            return false;
        length = number;
    }
    if (length && !request.onData && *length > request.maximumBody)
        return false; // refused before a byte of it is read
    return length ? readSized(connection, sink, *length) : readUntilClose(connection, sink);
}

std::string requestHead(HttpRequest const& request, Target const& target)
{
    std::string head = request.method + " " + target.pathAndQuery + " HTTP/1.1\r\n";
    if (!request.headers.contains("Host"))
        head += "Host: " + target.hostField + "\r\n";
    if (!request.headers.contains("Accept"))
        head += "Accept: */*\r\n";
    for (auto const& [name, value] : request.headers.fields()) {
        // The framing is ours.
        if (sameIgnoringCase(name, "Content-Length") || sameIgnoringCase(name, "Transfer-Encoding") || sameIgnoringCase(name, "Connection"))
            continue;
        head += name + ": " + value + "\r\n";
    }
    // These methods state a length even for an empty body, so the server sees "Content-Length: 0"
    // instead of having to guess.
    bool carriesBody = !request.body.empty() || request.method == "POST" || request.method == "PUT" || request.method == "PATCH";
    if (carriesBody)
        head += "Content-Length: " + std::to_string(request.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    return head;
}

bool isToken(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        // Leaves visible ASCII without the separators, so a method or field name cannot hold a
        // blank, colon or line break that would change the head's structure.
        return c > 32 && c < 127 && std::string_view("()<>@,;:\\\"/[]?={}").find(static_cast<char>(c)) == std::string_view::npos;
    });
}

}

std::optional<HttpResponse> HttpClient::send(HttpRequest const& request)
{
    auto target = targetOf(request.url);
    if (!target || !isToken(request.method))
        return std::nullopt;
    // Checked before a socket is opened, so a malformed request sends nothing.
    for (auto const& [name, value] : request.headers.fields()) {
        if (!isToken(name) || holdsLineBreak(value))
            return std::nullopt;
    }
    // Declared before the connection and so destroyed after it, which keeps SIGPIPE blocked for
    // the connection's whole life.
    SigpipeHeld held;
    Connection connection(*this, request);
    if (!connection.open(*target) || !connection.writeAll(requestHead(request, *target)) || !connection.writeAll(request.body))
        return std::nullopt;
    auto response = readHead(connection);
    if (!response || (request.onHead && !request.onHead(response->status, response->headers)))
        return std::nullopt;
    // A stop that arrives with the last bytes still fails the request, though the body may be
    // complete.
    if (!readBody(connection, request, *response) || stopped())
        return std::nullopt;
    return response;
}

void HttpClient::stop()
{
    std::lock_guard lock(mutex_);
    // The flag is set under the mutex that adopt() takes: either adopt() sees it, or this call
    // sees the adopted socket. shutdown() wakes a waiting poll(), while closing is left to the
    // thread that uses the number. Nothing resets the flag.
    stopped_ = true;
    if (fd_ >= 0)
        ::shutdown(fd_, SHUT_RDWR);
}

bool HttpClient::adopt(int fd)
{
    std::lock_guard lock(mutex_);
    // Takes over the number in either case, so the caller must not close it after a refusal. There
    // is room for one socket, hence one send() at a time per client.
    if (stopped_) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void HttpClient::release()
{
    // Closing and forgetting the number under one lock keeps stop() from meeting a number that is
    // already closed.
    std::lock_guard lock(mutex_);
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

}
