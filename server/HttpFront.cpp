// HttpFront.cpp - connections: the poll loop that waits for handshakes and heads, the workers and
// streams that serve requests, and deadlines that follow progress.
#include "server/HttpFront.h"

#include "tools/httpstream/SocketStream.h"

#include <openssl/err.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <climits>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace server {

using httpstream::Clock;

namespace {

// A head larger than httplib accepts is left to httplib to refuse.
constexpr size_t headLimit = 64 * 1024;
// Connections waiting for a handshake or a head at once; one more closes the one waiting longest.
constexpr size_t waitingLimit = 1024;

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

/// One TLS read or write on a non-blocking socket: the count, 0 when it must wait, -1 when it failed.
template<class Call>
ssize_t tlsOnce(SSL* ssl, Call call)
{
    ERR_clear_error();
    int result = call();
    if (result > 0)
        return result;
    int error = SSL_get_error(ssl, result);
    ERR_clear_error();
    return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE ? 0 : -1;
}

/// A body's or reply's progress: each phase-long window must move the least rate's bytes for it.
/// Meeting that opens the next window, so a transfer at a fair rate goes on as long as it takes;
/// one that stalls, or slows below the rate (however much came before), ends with its window.
struct Progress {
    Clock::time_point windowStart = Clock::now();
    size_t windowBytes = 0;

    void moved(size_t count, Deadlines const& deadlines)
    {
        windowBytes += count;
        auto due = std::max<size_t>(deadlines.minimumRate * static_cast<size_t>(deadlines.phase.count()) / 1000, 1);
        if (windowBytes >= due) {
            windowStart = Clock::now();
            windowBytes = 0;
        }
    }

    Clock::time_point deadline(Deadlines const& deadlines) const { return windowStart + deadlines.phase; }
};

}

/// A connection: the poll loop's while it waits for a handshake or a head, a worker's (or a
/// stream thread's) while a request is served.
struct HttpFront::Connection {
    enum class Wait { handshake, request, head };

    Connection(int fd, SSL* ssl)
        : fd(fd)
        , ssl(ssl)
        , wait(ssl ? Wait::handshake : Wait::request)
    {
    }
    ~Connection()
    {
        if (ssl) {
            ERR_clear_error();
            SSL_shutdown(ssl);
            SSL_free(ssl);
            ERR_clear_error();
        }
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }
    Connection(Connection const&) = delete;
    Connection& operator=(Connection const&) = delete;

    ssize_t receive(char* ptr, size_t size)
    {
        if (ssl)
            return tlsOnce(ssl, [&] { return SSL_read(ssl, ptr, static_cast<int>(std::min<size_t>(size, INT_MAX))); });
        auto n = ::recv(fd, ptr, size, 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return 0;
        return n > 0 ? n : -1;
    }

    int fd;
    SSL* ssl;
    Wait wait;
    bool wantsWrite = false;
    Clock::time_point deadline;
    Clock::time_point headStart;
    Clock::duration headTime {}; // spent on this connection's heads, all together
    std::string buffer; // read and not yet served: a head, a body's first bytes, the next request
    size_t served = 0;
};

namespace {

using Connection = HttpFront::Connection;

/// httplib's stream over a connection a worker serves. The read-ahead head comes first; a body
/// reads, and a reply writes, by deadlines that follow their bytes. A lasting reply (an event
/// stream) gives each write the phase's time instead, and ends once `cut`.
class ConnectionStream final : public httpstream::SocketStream {
public:
    ConnectionStream(Connection& connection, Deadlines deadlines, size_t byteLimit, std::atomic<bool> const* cut)
        : SocketStream(connection.fd, std::move(connection.buffer))
        , ssl_(connection.ssl)
        , deadlines_(deadlines)
        , byteLimit_(byteLimit)
        , cut_(cut)
    {
    }

    bool is_writable() const override { return !isCut() && SocketStream::is_writable(); }

    // httplib asks this before it reads a body.
    bool is_readable() const override
    {
        if (readable())
            return true;
        fail(Clock::now() >= readDeadline());
        return false;
    }

    ssize_t read(char* ptr, size_t size) override
    {
        if (bytesRead_ >= byteLimit_)
            return fail(false);
        auto n = SocketStream::read(ptr, std::min(size, byteLimit_ - bytesRead_));
        if (n < 0)
            return fail(Clock::now() >= readDeadline());
        bytesRead_ += static_cast<size_t>(n);
        readSinceWrite_ = true;
        return n;
    }

    ssize_t write(char const* ptr, size_t size) override
    {
        // A reply starts at its first write after the reads (an interim "100 Continue" is not it).
        if (!reply_ || readSinceWrite_)
            reply_.emplace();
        readSinceWrite_ = false;
        if (isCut())
            return fail(false);
        auto n = SocketStream::write(ptr, size);
        return n < 0 ? fail(false) : n;
    }

    bool timedOut() const { return timedOut_; }
    bool failed() const { return failed_; }
    std::string takeBuffer() { return std::move(buffer()); }

private:
    bool isCut() const { return cut_ && cut_->load(); }

    ssize_t fail(bool timedOut) const
    {
        failed_ = true;
        timedOut_ = timedOut_ || timedOut;
        return -1;
    }

    Clock::time_point readDeadline() const override { return body_.deadline(deadlines_); }

    Clock::time_point writeDeadline() const override
    {
        if (cut_ || !reply_)
            return Clock::now() + deadlines_.phase;
        return reply_->deadline(deadlines_);
    }

    bool hasPendingBytes() const override { return ssl_ && SSL_pending(ssl_) > 0; }

    ssize_t receive(char* ptr, size_t size) override
    {
        auto n = ssl_ ? tlsOnce(ssl_, [&] { return SSL_read(ssl_, ptr, static_cast<int>(std::min<size_t>(size, INT_MAX))); })
                      : SocketStream::receive(ptr, size);
        if (n > 0)
            body_.moved(static_cast<size_t>(n), deadlines_);
        return n;
    }

    ssize_t send(char const* ptr, size_t size) override
    {
        // A record at a time, so that a large reply shows its progress.
        auto part = static_cast<int>(std::min<size_t>(size, 64 * 1024));
        auto n = ssl_ ? tlsOnce(ssl_, [&] { return SSL_write(ssl_, ptr, part); }) : SocketStream::send(ptr, size);
        if (n > 0 && reply_)
            reply_->moved(static_cast<size_t>(n), deadlines_);
        return n;
    }

    SSL* ssl_;
    Deadlines deadlines_;
    size_t byteLimit_;
    std::atomic<bool> const* cut_;
    Progress body_;
    std::optional<Progress> reply_;
    size_t bytesRead_ = 0;
    bool readSinceWrite_ = false;
    mutable bool failed_ = false;
    mutable bool timedOut_ = false;
};

thread_local ConnectionStream const* servedStream = nullptr;

/// httplib's accept loop hands each connection over on its own thread, at once: no connection
/// waits in a queue for a worker before its handshake and head are in.
class Handover final : public httplib::TaskQueue {
public:
    explicit Handover(std::function<void()> onShutdown)
        : onShutdown_(std::move(onShutdown))
    {
    }
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override { onShutdown_(); }

private:
    std::function<void()> onShutdown_;
};

}

/// Waits on every connection that has no request to serve yet: the TLS handshake (by its accept
/// plus the phase), the next request's first byte (a new connection: the phase; a kept one: the
/// idle time), its head (the phase, less what the connection's earlier heads took). A
/// connection with a whole head goes to `dispatch`.
class HttpFront::Loop {
public:
    explicit Loop(HttpFront& front)
        : front_(front)
        , wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
        , thread_([this] { run(); })
    {
    }
    ~Loop()
    {
        stop();
        ::close(wake_);
    }
    Loop(Loop const&) = delete;
    Loop& operator=(Loop const&) = delete;

    /// Closes the connection when the loop has stopped.
    void add(std::unique_ptr<Connection> connection)
    {
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return;
            incoming_.push_back(std::move(connection));
        }
        wake();
    }

    void stop()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake();
        if (thread_.joinable())
            thread_.join();
        std::lock_guard lock(mutex_);
        incoming_.clear();
    }

private:
    enum class Step { wait, ready, close };

    void wake()
    {
        std::uint64_t one = 1;
        [[maybe_unused]] auto written = ::write(wake_, &one, sizeof one);
    }

    void run()
    {
        std::vector<std::unique_ptr<Connection>> waiting;
        std::vector<pollfd> polled;
        for (;;) {
            std::vector<std::unique_ptr<Connection>> arrived;
            {
                std::lock_guard lock(mutex_);
                if (stopping_)
                    break;
                arrived.swap(incoming_);
            }
            // A kept connection may bring its next head along, buffered or in a TLS record.
            for (auto& connection : arrived)
                settle(connection, advance(*connection));
            for (auto& connection : arrived) {
                if (connection)
                    waiting.push_back(std::move(connection));
            }
            if (waiting.size() > waitingLimit)
                waiting.erase(waiting.begin(), waiting.begin() + static_cast<long>(waiting.size() - waitingLimit));

            auto now = Clock::now();
            auto next = now + std::chrono::seconds(1);
            polled.assign(1, pollfd { wake_, POLLIN, 0 });
            for (auto const& connection : waiting) {
                polled.push_back({ connection->fd, static_cast<short>(connection->wantsWrite ? POLLOUT : POLLIN), 0 });
                next = std::min(next, connection->deadline);
            }
            auto timeout = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
            if (::poll(polled.data(), polled.size(), static_cast<int>(std::max<long long>(timeout, 0))) < 0 && errno != EINTR)
                break;
            if (polled[0].revents) {
                std::uint64_t count = 0;
                [[maybe_unused]] auto read = ::read(wake_, &count, sizeof count);
            }
            now = Clock::now();
            for (size_t index = 0; index < waiting.size(); ++index) {
                auto& connection = waiting[index];
                if (polled[index + 1].revents)
                    settle(connection, advance(*connection));
                if (connection && Clock::now() >= connection->deadline)
                    connection.reset();
            }
            std::erase(waiting, nullptr);
        }
    }

    void settle(std::unique_ptr<Connection>& connection, Step step)
    {
        if (step == Step::close)
            connection.reset();
        else if (step == Step::ready)
            front_.dispatch(std::move(connection));
    }

    Step advance(Connection& connection)
    {
        if (connection.wait == Connection::Wait::handshake) {
            ERR_clear_error();
            int result = SSL_accept(connection.ssl);
            if (result != 1) {
                int error = SSL_get_error(connection.ssl, result);
                ERR_clear_error();
                connection.wantsWrite = error == SSL_ERROR_WANT_WRITE;
                return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE ? Step::wait : Step::close;
            }
            connection.wantsWrite = false;
            connection.wait = Connection::Wait::request;
            connection.deadline = Clock::now() + front_.deadlines_.phase;
        }
        for (;;) {
            if (connection.wait == Connection::Wait::request && !connection.buffer.empty()) {
                connection.wait = Connection::Wait::head;
                connection.headStart = Clock::now();
                connection.deadline = connection.headStart + front_.deadlines_.phase - connection.headTime;
            }
            auto end = connection.buffer.find("\r\n\r\n");
            if (end != std::string::npos || connection.buffer.size() >= headLimit) {
                connection.headTime += Clock::now() - connection.headStart;
                if (end != std::string::npos)
                    connection.buffer = rewriteHead(connection.buffer.substr(0, end + 2)) + connection.buffer.substr(end + 2);
                return Step::ready;
            }
            char chunk[16 * 1024];
            auto n = connection.receive(chunk, sizeof chunk);
            if (n == 0)
                return Step::wait;
            if (n < 0)
                return Step::close;
            connection.buffer.append(chunk, static_cast<size_t>(n));
        }
    }

    HttpFront& front_;
    int wake_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> incoming_;
    bool stopping_ = false;
    std::thread thread_;
};

/// The threads of the lasting requests, at most a maximum at once: one more cuts the oldest,
/// whose thread then ends at its next write or wait.
class HttpFront::Streams {
public:
    explicit Streams(size_t maximum)
        : maximum_(std::max<size_t>(maximum, 1))
    {
    }
    ~Streams() { stop(); }
    Streams(Streams const&) = delete;
    Streams& operator=(Streams const&) = delete;

    void run(std::function<void(std::atomic<bool> const&)> serve)
    {
        std::lock_guard lock(mutex_);
        std::erase_if(open_, [](Stream& stream) {
            if (!stream.state->ended)
                return false;
            stream.thread.join();
            return true;
        });
        size_t live = 0;
        for (auto const& stream : open_)
            live += stream.state->cut ? 0 : 1;
        for (auto& stream : open_) {
            if (live < maximum_)
                break;
            if (!stream.state->cut.exchange(true))
                --live;
        }
        auto state = std::make_shared<State>();
        open_.push_back({ state, std::thread([state, serve = std::move(serve)] {
                             serve(state->cut);
                             state->ended = true;
                         }) });
    }

    void stop()
    {
        std::lock_guard lock(mutex_);
        for (auto& stream : open_)
            stream.state->cut = true;
        for (auto& stream : open_)
            stream.thread.join();
        open_.clear();
    }

private:
    struct State {
        std::atomic<bool> cut = false;
        std::atomic<bool> ended = false;
    };
    struct Stream {
        std::shared_ptr<State> state;
        std::thread thread;
    };

    size_t maximum_;
    std::mutex mutex_;
    std::deque<Stream> open_;
};

HttpFront::HttpFront()
{
    new_task_queue = [this] {
        workers_ = std::make_unique<httplib::ThreadPool>(workerCount_);
        streams_ = std::make_unique<Streams>(maxStreams_);
        loop_ = std::make_unique<Loop>(*this);
        return new Handover([this] { closeAll(); });
    };
}

HttpFront::HttpFront(std::string const& certificatePemPath, std::string const& keyPemPath)
    : HttpFront()
{
    wantsTls_ = true;
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (!context)
        return;
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    SSL_CTX_set_options(context, SSL_OP_NO_COMPRESSION);
    // A write returns once a record is out, so that a reply's deadline sees its progress.
    SSL_CTX_set_mode(context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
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
    closeAll();
    if (tls_)
        SSL_CTX_free(tls_);
}

void HttpFront::setStreamPath(std::string path, std::size_t maximum)
{
    streamPath_ = std::move(path);
    maxStreams_ = maximum;
}

bool HttpFront::requestTimedOut() { return servedStream && servedStream->timedOut(); }

bool HttpFront::process_and_close_socket(socket_t sock)
{
    httpstream::sendWithoutDelay(sock);
    int flags = ::fcntl(sock, F_GETFL);
    SSL* ssl = wantsTls_ && tls_ ? SSL_new(tls_) : nullptr;
    auto connection = std::make_unique<Connection>(sock, ssl);
    if (flags < 0 || ::fcntl(sock, F_SETFL, flags | O_NONBLOCK) != 0 || (wantsTls_ && (!ssl || SSL_set_fd(ssl, sock) != 1)))
        return false;
    if (ssl)
        SSL_set_accept_state(ssl);
    connection->deadline = Clock::now() + deadlines_.phase;
    loop_->add(std::move(connection));
    return true;
}

void HttpFront::dispatch(std::unique_ptr<Connection> connection)
{
    auto const& head = connection->buffer;
    auto pathEnd = 4 + streamPath_.size();
    bool lasting = !streamPath_.empty() && head.starts_with("GET " + streamPath_) && head.size() > pathEnd
        && (head[pathEnd] == ' ' || head[pathEnd] == '?');
    auto* taken = connection.release();
    if (lasting)
        streams_->run([this, taken](std::atomic<bool> const& cut) { serve(std::unique_ptr<Connection>(taken), &cut); });
    else
        workers_->enqueue([this, taken] { serve(std::unique_ptr<Connection>(taken), nullptr); });
}

void HttpFront::serve(std::unique_ptr<Connection> connection, std::atomic<bool> const* cut)
{
    auto isServing = [this] { return svr_sock_ != INVALID_SOCKET; };
    // The head, a body at the largest allowed with room for chunk sizes, and no more.
    auto byteLimit = headLimit + payload_max_length_ + payload_max_length_ / 8;
    ConnectionStream stream(*connection, deadlines_, byteLimit, cut);
    bool last = ++connection->served >= keep_alive_max_count_ || !isServing();
    bool closed = false;
    servedStream = &stream;
    bool ok = process_request(stream, last, closed, [](httplib::Request&) {});
    servedStream = nullptr;
    if (!ok || closed || last || stream.failed() || !isServing())
        return;
    connection->buffer = stream.takeBuffer();
    connection->wait = Connection::Wait::request;
    connection->deadline = Clock::now() + deadlines_.idle;
    loop_->add(std::move(connection));
}

void HttpFront::closeAll()
{
    if (loop_)
        loop_->stop();
    if (workers_)
        workers_->shutdown();
    workers_.reset();
    if (streams_)
        streams_->stop();
    loop_.reset();
    streams_.reset();
}

}
