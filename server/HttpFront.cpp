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
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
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

// How often a reply that waits for room looks at what the peer took, so that its last step is
// known to about this much.
constexpr auto lookEvery = std::chrono::milliseconds(100);

/// A reply's progress by what the peer took (acknowledged), not by what the kernel accepted into
/// its buffers, which fill at once and then take the peer's pace in steps as its window opens. The
/// reply goes on while the peer's average since it began keeps to the least rate, with the phase
/// as a grace at the start, however its steps bunch (a TLS reader takes a whole record at once).
/// No step earns more than a phase: a reader that took much at once and then stops is cut two
/// phases after its last step, not after what its buffers took would last at the rate.
struct Intake {
    Clock::time_point start;
    Clock::time_point lastStep;
    size_t first;
    size_t taken;
    Clock::time_point deadline;

    Intake(size_t takenNow, Deadlines const& deadlines)
        : start(Clock::now())
        , lastStep(start)
        , first(takenNow)
        , taken(takenNow)
        , deadline(start + deadlines.phase)
    {
    }

    void look(size_t takenNow, Deadlines const& deadlines)
    {
        if (takenNow <= taken)
            return;
        taken = takenNow;
        lastStep = Clock::now();
        auto paidFor = std::chrono::microseconds((taken - first) * 1'000'000 / std::max<size_t>(deadlines.minimumRate, 1));
        deadline = std::min(start + deadlines.phase + paidFor, lastStep + 2 * deadlines.phase);
    }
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

    /// Bytes the peer has acknowledged so far (TLS records included).
    size_t taken() const
    {
        size_t written = ssl ? static_cast<size_t>(BIO_number_written(SSL_get_wbio(ssl))) : plainWritten;
        size_t queued = httpstream::queuedBytes(fd);
        return written > queued ? written - queued : 0;
    }

    /// The close drops what is still queued (a reply given up), rather than the kernel sending it
    /// on at the reader's pace.
    void dropUnsent()
    {
        linger drop { 1, 0 };
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &drop, sizeof drop);
    }

    /// A short reply written at once, whatever comes of it: the connection closes after it.
    void answerAtOnce(std::string_view reply)
    {
        if (ssl)
            tlsOnce(ssl, [&] { return SSL_write(ssl, reply.data(), static_cast<int>(reply.size())); });
        else
            ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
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
    size_t plainWritten = 0;
};

namespace {

using Connection = HttpFront::Connection;

/// httplib's stream over a connection a worker serves. The read-ahead head comes first; a body
/// reads by a deadline that follows its bytes, a reply writes by one that follows what the peer
/// takes. A lasting reply (an event stream) gives each write the phase's time instead, and ends
/// once `cut`.
class ConnectionStream final : public httpstream::SocketStream {
public:
    ConnectionStream(Connection& connection, Deadlines deadlines, size_t byteLimit, std::atomic<bool> const* cut)
        : SocketStream(connection.fd, std::move(connection.buffer))
        , connection_(connection)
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
            reply_.emplace(connection_.taken(), deadlines_);
        readSinceWrite_ = false;
        if (isCut())
            return fail(false);
        auto n = SocketStream::write(ptr, size);
        if (n >= 0)
            return n;
        replyCut_ = !cut_;
        return fail(false);
    }

    /// Waits until the kernel has sent the whole reply into the peer's window, by the reply's
    /// deadline: the connection's next wait (or its close) must not find a slow reader's reply
    /// still queued.
    bool finish()
    {
        auto pause = std::chrono::milliseconds(1);
        while (reply_ && !cut_ && httpstream::queuedBytes(fd(), true) > 0) {
            auto deadline = writeDeadline();
            if (Clock::now() >= deadline) {
                replyCut_ = true;
                fail(false);
                return false;
            }
            std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - Clock::now()));
            pause = std::min(pause * 2, std::chrono::milliseconds(100));
        }
        return true;
    }

    bool isCut() const { return cut_ && cut_->load(); }
    /// Whether a reply was given up (too slow a reader, or a broken connection).
    bool replyCut() const { return replyCut_; }
    bool timedOut() const { return timedOut_; }
    bool failed() const { return failed_; }
    std::string takeBuffer() { return std::move(buffer()); }

private:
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
        reply_->look(connection_.taken(), deadlines_);
        // A wait that ends here asks again, and so looks at the peer's intake while it waits.
        return std::min(reply_->deadline, Clock::now() + lookEvery);
    }

    bool hasPendingBytes() const override { return connection_.ssl && SSL_pending(connection_.ssl) > 0; }

    ssize_t receive(char* ptr, size_t size) override
    {
        auto* ssl = connection_.ssl;
        auto n = ssl ? tlsOnce(ssl, [&] { return SSL_read(ssl, ptr, static_cast<int>(std::min<size_t>(size, INT_MAX))); })
                     : SocketStream::receive(ptr, size);
        if (n > 0)
            body_.moved(static_cast<size_t>(n), deadlines_);
        return n;
    }

    ssize_t send(char const* ptr, size_t size) override
    {
        auto* ssl = connection_.ssl;
        if (ssl)
            return tlsOnce(ssl, [&] { return SSL_write(ssl, ptr, static_cast<int>(std::min<size_t>(size, INT_MAX))); });
        auto n = SocketStream::send(ptr, size);
        if (n > 0)
            connection_.plainWritten += static_cast<size_t>(n);
        return n;
    }

    Connection& connection_;
    Deadlines deadlines_;
    size_t byteLimit_;
    std::atomic<bool> const* cut_;
    Progress body_;
    mutable std::optional<Intake> reply_;
    size_t bytesRead_ = 0;
    bool readSinceWrite_ = false;
    bool replyCut_ = false;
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
/// connection with a whole head goes to `dispatch`. It also watches the connections of event
/// streams, whose threads wait for changes rather than on their sockets, for the peer's hang-up.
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

    /// Calls `onHangUp` once, from the loop, when the peer of `fd` closes or the connection
    /// fails; until `unwatch` with the number this returns.
    std::uint64_t watch(int fd, std::function<void()> onHangUp)
    {
        std::uint64_t id = 0;
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return 0;
            id = ++lastWatch_;
            watched_.emplace(id, Watched { fd, std::move(onHangUp) });
        }
        wake();
        return id;
    }

    void unwatch(std::uint64_t id)
    {
        std::lock_guard lock(mutex_);
        watched_.erase(id);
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

    struct Watched {
        int fd;
        std::function<void()> onHangUp;
    };

    void run()
    {
        std::vector<std::unique_ptr<Connection>> waiting;
        std::vector<pollfd> polled;
        std::vector<std::pair<std::uint64_t, Watched>> watched;
        for (;;) {
            std::vector<std::unique_ptr<Connection>> arrived;
            {
                std::lock_guard lock(mutex_);
                if (stopping_)
                    break;
                arrived.swap(incoming_);
                watched.assign(watched_.begin(), watched_.end());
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
            // Only the hang-up: a stream's peer may send bytes no one reads.
            for (auto const& entry : watched)
                polled.push_back({ entry.second.fd, POLLRDHUP, 0 });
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
            for (size_t index = 0; index < watched.size(); ++index) {
                if (!polled[1 + waiting.size() + index].revents)
                    continue;
                bool stillWatched = false;
                {
                    std::lock_guard lock(mutex_);
                    stillWatched = watched_.erase(watched[index].first) > 0;
                }
                if (stillWatched)
                    watched[index].second.onHangUp();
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
    std::map<std::uint64_t, Watched> watched_;
    std::uint64_t lastWatch_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

/// The threads of the lasting requests (event streams): at most a maximum, each serving one
/// stream at a time. A stream ends at once when it is cut: by its peer's hang-up, which the loop
/// watches for, or by one stream more than the threads can serve, which cuts the oldest and takes
/// its thread. A stream no thread can take (none can be made and none runs) is answered 503.
class HttpFront::Streams {
public:
    Streams(HttpFront& front, size_t maximum)
        : front_(front)
        , maximum_(std::max<size_t>(maximum, 1))
    {
    }
    ~Streams() { stop(); }
    Streams(Streams const&) = delete;
    Streams& operator=(Streams const&) = delete;

    void run(std::unique_ptr<Connection> connection)
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        std::erase_if(slots_, [](Slot& slot) {
            if (!slot.ended)
                return false;
            slot.thread.join();
            return true;
        });
        waiting_.push_back(std::move(connection));
        if (slots_.size() < maximum_ && startThread())
            return;
        if (!cutOldest() && slots_.empty()) {
            for (auto& refused : waiting_)
                refused->answerAtOnce(busyReply());
            waiting_.clear();
            return;
        }
        // Each waits for a thread that a cut stream gives up; the longest waiting give way.
        while (waiting_.size() > maximum_)
            waiting_.pop_front();
    }

    void stop()
    {
        std::list<Slot> ending;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            waiting_.clear();
            for (auto& slot : slots_)
                cut(slot);
            ending.swap(slots_);
        }
        for (auto& slot : ending)
            slot.thread.join();
    }

private:
    struct Slot {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> cut;
        std::uint64_t since = 0;
        bool ended = false;
    };

    static std::string busyReply()
    {
        std::string body = R"({"status":false,"message":"The server is busy. Please try again."})";
        return "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: "
            + std::to_string(body.size()) + "\r\nRetry-After: 1\r\nConnection: close\r\n\r\n" + body;
    }

    bool startThread()
    {
        auto& slot = slots_.emplace_back();
        try {
            if (front_.threadStartCheck_)
                front_.threadStartCheck_();
            slot.thread = std::thread([this, &slot] { work(slot); });
            return true;
        } catch (std::system_error const&) {
            slots_.pop_back();
            return false;
        }
    }

    void work(Slot& slot)
    {
        for (;;) {
            std::unique_ptr<Connection> connection;
            std::shared_ptr<std::atomic<bool>> ownCut;
            {
                std::lock_guard lock(mutex_);
                if (waiting_.empty() || stopping_) {
                    slot.ended = true;
                    return;
                }
                connection = std::move(waiting_.front());
                waiting_.pop_front();
                ownCut = slot.cut = std::make_shared<std::atomic<bool>>(false);
                slot.since = ++started_;
            }
            front_.serveStream(std::move(connection), ownCut);
        }
    }

    // The stream served longest; false when every one is ending already.
    bool cutOldest()
    {
        Slot* oldest = nullptr;
        for (auto& slot : slots_) {
            if (slot.cut && !slot.ended && !*slot.cut && (!oldest || slot.since < oldest->since))
                oldest = &slot;
        }
        if (oldest)
            cut(*oldest);
        return oldest != nullptr;
    }

    void cut(Slot& slot)
    {
        if (slot.cut && !slot.cut->exchange(true) && front_.onStreamCut_)
            front_.onStreamCut_();
    }

    HttpFront& front_;
    size_t maximum_;
    std::mutex mutex_;
    std::list<Slot> slots_;
    std::deque<std::unique_ptr<Connection>> waiting_;
    std::uint64_t started_ = 0;
    bool stopping_ = false;
};

HttpFront::HttpFront()
{
    new_task_queue = [this] {
        workers_ = std::make_unique<httplib::ThreadPool>(workerCount_);
        streams_ = std::make_unique<Streams>(*this, maxStreams_);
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
    // A write returns once a record is out, rather than holding the rest until the peer makes room.
    SSL_CTX_set_mode(context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // Records of 4 KB: a reader takes a record whole, so a slow one takes a step every few seconds
    // rather than 16 KB at once and then nothing for longer than a step may earn.
    SSL_CTX_set_max_send_fragment(context, 4096);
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

void HttpFront::setStreamPath(std::string path, std::size_t maximum, std::function<void()> onCut)
{
    streamPath_ = std::move(path);
    maxStreams_ = maximum;
    onStreamCut_ = std::move(onCut);
}

bool HttpFront::requestTimedOut() { return servedStream && servedStream->timedOut(); }

bool HttpFront::streamCut() { return servedStream && servedStream->isCut(); }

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
    if (lasting) {
        streams_->run(std::move(connection));
        return;
    }
    auto* taken = connection.release();
    workers_->enqueue([this, taken] { serve(std::unique_ptr<Connection>(taken), nullptr); });
}

void HttpFront::serveStream(std::unique_ptr<Connection> connection, std::shared_ptr<std::atomic<bool>> cut)
{
    auto watch = loop_->watch(connection->fd, [cut, onCut = onStreamCut_] {
        if (!cut->exchange(true) && onCut)
            onCut();
    });
    serve(std::move(connection), cut.get());
    loop_->unwatch(watch);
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
    if (!ok || stream.failed() || !stream.finish() || closed || last || !isServing()) {
        if (stream.replyCut())
            connection->dropUnsent();
        return;
    }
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
