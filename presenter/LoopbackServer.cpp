#include "presenter/LoopbackServer.h"

#include "platform/net/URLEncoding.h"
#include "tools/httpstream/DeadlineSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace presenter {

namespace {

using httpstream::Clock;
using httpstream::sameIgnoringCase;
using httpstream::trimmedField;

char const* reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 422: return "Unprocessable Entity";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

/// One try at a short reply from the poll loop, which must not wait on a client: what the
/// socket does not take at once is dropped.
void sendNow(int fd, std::string_view text) { ::send(fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT); }

/// All of it from a worker, each wait at most `eachWait`, the whole by `until`.
bool sendAll(int fd, std::string_view bytes, std::chrono::milliseconds eachWait, Clock::time_point until)
{
    while (!bytes.empty()) {
        auto n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            bytes.remove_prefix(static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            return false;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0 || !httpstream::waitFor(fd, POLLOUT, std::min(left, eachWait)))
            return false;
    }
    return true;
}

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

/// The body's announced length: nothing when there is none, -1 when it is not one number (or
/// several that differ).
std::optional<long long> announcedLength(HttpRequest const& request)
{
    std::optional<long long> length;
    for (auto const& [name, text] : request.headers.fields()) {
        if (!sameIgnoringCase(name, "Content-Length"))
            continue;
        unsigned long long value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            return -1;
        auto number = static_cast<long long>(std::min<unsigned long long>(value, 1ULL << 62));
        if (length && *length != number)
            return -1;
        length = number;
    }
    return length;
}

std::string responseHead(HttpResponse const& response, bool keepAlive)
{
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + reasonOf(response.status) + "\r\n";
    for (auto const& [name, value] : response.headers.fields())
        head += name + ": " + value + "\r\n";
    head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    return head;
}

void refuse(int fd, int status, std::string const& why)
{
    HttpResponse response;
    response.status = status;
    response.setContent(why, "text/plain");
    sendNow(fd, responseHead(response, false) + response.body);
}

}

std::string HttpRequest::param(std::string const& name) const
{
    auto found = params.find(name);
    return found == params.end() ? std::string() : found->second;
}

void HttpResponse::setContent(std::string content, std::string contentType)
{
    body = std::move(content);
    setHeader("Content-Type", std::move(contentType));
}

bool parseRequestHead(std::string_view head, HttpRequest& request)
{
    auto lineEnd = head.find("\r\n");
    std::string_view line = head.substr(0, lineEnd);
    std::string_view rest = lineEnd == std::string_view::npos ? std::string_view() : head.substr(lineEnd + 2);
    // A NUL, a bare CR or LF, or another control byte is no part of a request line; only a tab
    // may stand in a header's value.
    if (std::any_of(line.begin(), line.end(), [](unsigned char c) { return isControl(c); }))
        return false;
    auto firstSpace = line.find(' ');
    auto secondSpace = firstSpace == std::string_view::npos ? firstSpace : line.find(' ', firstSpace + 1);
    if (secondSpace == std::string_view::npos || line.find(' ', secondSpace + 1) != std::string_view::npos)
        return false;
    auto method = line.substr(0, firstSpace);
    auto target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    auto version = line.substr(secondSpace + 1);
    if (method.empty() || !std::all_of(method.begin(), method.end(), [](unsigned char c) { return std::isupper(c); })
        || target.empty() || target.front() != '/' || (version != "HTTP/1.1" && version != "HTTP/1.0"))
        return false;
    request.method = std::string(method);
    request.version = std::string(version);
    auto question = target.find('?');
    request.path = net::percentDecode(target.substr(0, question));
    if (question != std::string_view::npos) {
        for (auto& [name, value] : net::formDecode(target.substr(question + 1)))
            request.params.emplace(std::move(name), std::move(value));
    }
    while (!rest.empty()) {
        auto end = rest.find("\r\n");
        auto field = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
        auto colon = field.find(':');
        if (colon == std::string_view::npos || colon == 0 || field.front() == ' ' || field.front() == '\t'
            || std::any_of(field.begin(), field.end(), [](unsigned char c) { return isControl(c) && c != '\t'; }))
            return false;
        request.headers.add(std::string(field.substr(0, colon)), std::string(trimmedField(field.substr(colon + 1))));
    }
    return true;
}

/// Runs each job (a whole request to answer) on an idle thread, or on a new one while fewer
/// than the maximum run. A job is taken only when a thread is free for it: the poll loop keeps
/// the others, and their deadlines.
class LoopbackServer::Pool {
public:
    enum class Handoff { started, full, closed };

    /// `onIdle` is called each time a thread comes free.
    Pool(size_t maximum, std::function<void()> onIdle)
        : maximum_(std::max<size_t>(maximum, 1))
        , onIdle_(std::move(onIdle))
    {
    }
    ~Pool() { shutdown(); }

    /// Moves from `job` only when it will run.
    Handoff offer(std::function<void()>& job)
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return Handoff::closed;
        if (jobs_.size() >= idle_) {
            if (threads_.size() >= maximum_)
                return Handoff::full;
            threads_.emplace_back([this] { work(); });
            ++idle_;
        }
        jobs_.push_back(std::move(job));
        ready_.notify_one();
        return Handoff::started;
    }

    void shutdown()
    {
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            threads.swap(threads_);
        }
        ready_.notify_all();
        for (auto& thread : threads)
            thread.join();
    }

private:
    void work()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            // Bounded, so that a job handed over waits a second at most should a wake-up be lost.
            while (!stopping_ && jobs_.empty())
                ready_.wait_for(lock, std::chrono::seconds(1));
            if (jobs_.empty())
                return;
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            --idle_;
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
            ++idle_;
            lock.unlock();
            onIdle_();
            lock.lock();
        }
    }

    size_t maximum_;
    std::function<void()> onIdle_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0; // threads free for a job, a new one from its start
    bool stopping_ = false;
};

/// A connection: while it waits for bytes, or for a thread to answer its whole request, it is
/// the poll loop's; then a worker's until the reply is sent.
struct LoopbackServer::Link {
    enum class Phase { idle, head, body };

    Link(int fd, Clock::time_point deadline)
        : fd(fd)
        , deadline(deadline)
    {
    }
    ~Link()
    {
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }
    Link(Link const&) = delete;
    Link& operator=(Link const&) = delete;

    void becomeIdle(std::chrono::milliseconds keepAlive)
    {
        phase = Phase::idle;
        idleSince = Clock::now();
        deadline = idleSince + keepAlive;
        request = HttpRequest {};
        if (buffer.empty())
            std::string().swap(buffer);
    }

    int fd;
    Phase phase = Phase::idle;
    std::string buffer; // read and not yet used: a head, the body's first bytes, the next request
    HttpRequest request;
    size_t length = 0; // of the body under way
    Clock::time_point deadline; // of what it waits for: a request, its head or body, a thread
    Clock::time_point idleSince = Clock::now(); // since it last waited for a request's first byte
    int served = 0;
};

/// What the poll loop shares with the workers: the connections they give back, and how many
/// they hold.
class LoopbackServer::Waits {
public:
    std::mutex mutex;
    std::vector<std::unique_ptr<Link>> returned;
    bool closed = false;
    std::atomic<size_t> busy { 0 };
};

namespace {

enum class Step { needMore, ready, close };

}

LoopbackServer::LoopbackServer(Handler handler, Limits limits)
    : handler_(std::move(handler))
    , limits_(limits)
    , wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    , pool_(std::make_unique<Pool>(limits.threads, [this] { wake(); }))
    , waits_(std::make_unique<Waits>())
{
}

LoopbackServer::~LoopbackServer()
{
    stop();
    if (listening_ >= 0)
        ::close(listening_);
    if (wakeFd_ >= 0)
        ::close(wakeFd_);
}

int LoopbackServer::bind(int port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0 || wakeFd_ < 0)
        return 0;
    int reuse = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // A burst of connections (the page's first loads) must not overflow a short backlog: each
    // one dropped costs its client a second.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, SOMAXCONN) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return 0;
    }
    if (listening_ >= 0)
        ::close(listening_);
    listening_ = fd;
    stopping_ = false;
    return ntohs(address.sin_port);
}

namespace {

using Link = LoopbackServer::Link;

/// Takes what the buffer holds as far as it goes: the head checked, the body gathered as its
/// bytes come (never reserved at the announced size, which a client may send no byte of).
Step advance(Link& link, ServerLimits const& limits)
{
    if (link.phase == Link::Phase::idle) {
        if (link.buffer.empty())
            return Step::needMore;
        link.phase = Link::Phase::head;
        link.deadline = Clock::now() + limits.head;
    }
    if (link.phase == Link::Phase::head) {
        auto end = link.buffer.find("\r\n\r\n");
        if ((end == std::string::npos && link.buffer.size() >= LoopbackServer::maximumHead)
            || (end != std::string::npos && end + 4 > LoopbackServer::maximumHead)) {
            refuse(link.fd, 431, "the request head is too large");
            return Step::close;
        }
        if (end == std::string::npos)
            return Step::needMore;
        HttpRequest request;
        bool parsed = parseRequestHead(std::string_view(link.buffer).substr(0, end), request);
        link.buffer.erase(0, end + 4);
        if (!parsed) {
            refuse(link.fd, 400, "not an HTTP request");
            return Step::close;
        }
        if (request.hasHeader("Transfer-Encoding")) {
            refuse(link.fd, 411, "the body must come with its length");
            return Step::close;
        }
        auto length = announcedLength(request).value_or(0);
        if (length < 0) {
            refuse(link.fd, 400, "a bad Content-Length");
            return Step::close;
        }
        if (static_cast<unsigned long long>(length) > LoopbackServer::maximumBody) {
            refuse(link.fd, 413, "the body is too large");
            return Step::close;
        }
        link.length = static_cast<size_t>(length);
        if (sameIgnoringCase(request.header("Expect"), "100-continue") && link.length > 0 && link.buffer.empty())
            sendNow(link.fd, "HTTP/1.1 100 Continue\r\n\r\n");
        link.request = std::move(request);
        link.phase = Link::Phase::body;
        link.deadline = Clock::now() + limits.body;
    }
    auto& body = link.request.body;
    auto taken = std::min(link.length - body.size(), link.buffer.size());
    body.append(link.buffer, 0, taken);
    link.buffer.erase(0, taken);
    return body.size() < link.length ? Step::needMore : Step::ready;
}

/// Reads what the connection has (one read); false when it closed or failed.
bool readInto(Link& link)
{
    char chunk[16 * 1024];
    for (;;) {
        auto n = ::recv(link.fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n > 0) {
            link.buffer.append(chunk, static_cast<size_t>(n));
            return true;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

/// The connection to close for a new one: of those that wait for a request past their spare
/// time, the one that has waited longest; none when every one is new, kept just now or busy.
std::vector<std::unique_ptr<Link>>::iterator closable(std::vector<std::unique_ptr<Link>>& held, ServerLimits const& limits)
{
    auto now = Clock::now();
    auto found = held.end();
    for (auto it = held.begin(); it != held.end(); ++it) {
        auto const& link = **it;
        auto spare = link.served == 0 ? limits.spareNew : limits.spareKept;
        if (link.phase == Link::Phase::idle && link.buffer.empty() && now - link.idleSince >= spare
            && (found == held.end() || link.idleSince < (*found)->idleSince))
            found = it;
    }
    return found;
}

}

void LoopbackServer::listen()
{
    std::vector<std::unique_ptr<Link>> held; // waiting for bytes
    std::deque<std::unique_ptr<Link>> queued; // whole requests waiting for a thread, oldest first
    std::vector<pollfd> polled;
    auto acceptPausedUntil = Clock::time_point();
    {
        std::lock_guard lock(waits_->mutex);
        waits_->closed = false;
    }

    // Hands a whole request to a thread; false when none is free.
    auto handOver = [&](std::unique_ptr<Link>& link) {
        Link* raw = link.get();
        std::function<void()> job = [this, raw] { serve(std::unique_ptr<Link>(raw)); };
        ++waits_->busy;
        switch (pool_->offer(job)) {
        case Pool::Handoff::started:
            link.release();
            return true;
        case Pool::Handoff::closed:
            link.reset();
            break;
        case Pool::Handoff::full:
            break;
        }
        --waits_->busy;
        return !link;
    };
    // Takes a connection that now holds a whole request to a thread, or keeps it waiting.
    auto place = [&](std::unique_ptr<Link> link) {
        switch (advance(*link, limits_)) {
        case Step::needMore:
            held.push_back(std::move(link));
            return;
        case Step::close:
            return;
        case Step::ready:
            break;
        }
        if (!queued.empty() || !handOver(link)) {
            link->deadline = Clock::now() + limits_.reply;
            queued.push_back(std::move(link));
        }
    };

    while (!stopping_ && listening_ >= 0) {
        std::vector<std::unique_ptr<Link>> returned;
        {
            std::lock_guard lock(waits_->mutex);
            returned.swap(waits_->returned);
        }
        for (auto& link : returned)
            place(std::move(link));

        while (!queued.empty() && handOver(queued.front()))
            queued.pop_front();
        auto now = Clock::now();
        while (!queued.empty() && queued.front()->deadline <= now) {
            refuse(queued.front()->fd, 503, "no thread came free for the request in time");
            queued.pop_front();
        }
        std::erase_if(held, [&](auto const& link) { return link->deadline <= now; });
        auto wakeAt = now + std::chrono::seconds(1);
        for (auto const& link : held)
            wakeAt = std::min(wakeAt, link->deadline);
        if (!queued.empty())
            wakeAt = std::min(wakeAt, queued.front()->deadline);
        bool acceptPaused = now < acceptPausedUntil;
        if (acceptPaused)
            wakeAt = std::min(wakeAt, acceptPausedUntil);

        polled.clear();
        polled.push_back({ listening_, static_cast<short>(acceptPaused ? 0 : POLLIN), 0 });
        polled.push_back({ wakeFd_, POLLIN, 0 });
        for (auto const& link : held)
            polled.push_back({ link->fd, POLLIN, 0 });
        auto wait = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - now).count();
        int count = ::poll(polled.data(), polled.size(), static_cast<int>(std::max<long long>(wait, 0)));
        if (count < 0 && errno != EINTR)
            break;
        if (count <= 0 || stopping_)
            continue;
        if (polled[1].revents) {
            uint64_t drained = 0;
            [[maybe_unused]] auto ignored = ::read(wakeFd_, &drained, sizeof drained);
        }

        // The connections that were polled: each read once, then kept, handed on or closed.
        std::vector<std::unique_ptr<Link>> ready;
        for (size_t index = 0; index < held.size(); ++index) {
            if (!polled[index + 2].revents)
                continue;
            if (!readInto(*held[index]))
                held[index].reset();
            else
                ready.push_back(std::move(held[index]));
        }
        std::erase(held, nullptr);
        for (auto& link : ready)
            place(std::move(link));

        if (!(polled[0].revents & POLLIN))
            continue;
        for (int accepted = 0; accepted < 64; ++accepted) {
            int fd = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) {
                if (errno == EMFILE || errno == ENFILE) {
                    // Out of files: a connection that may go makes room, or accepting waits a moment.
                    if (auto it = closable(held, limits_); it != held.end())
                        held.erase(it);
                    else
                        acceptPausedUntil = Clock::now() + std::chrono::milliseconds(10);
                }
                break;
            }
            if (held.size() + queued.size() + waits_->busy >= limits_.connections) {
                auto it = closable(held, limits_);
                if (it == held.end()) {
                    refuse(fd, 503, "the server is busy; try again in a moment");
                    ::close(fd);
                    continue;
                }
                held.erase(it);
            }
            httpstream::sendWithoutDelay(fd);
            held.push_back(std::make_unique<Link>(fd, Clock::now() + limits_.keepAlive));
        }
    }

    held.clear();
    queued.clear();
    std::lock_guard lock(waits_->mutex);
    waits_->closed = true;
    waits_->returned.clear();
}

void LoopbackServer::stop()
{
    // Wakes the poll loop; the socket is closed with the server, once nothing uses it.
    if (!stopping_.exchange(true)) {
        if (listening_ >= 0)
            ::shutdown(listening_, SHUT_RDWR);
        wake();
    }
    pool_->shutdown();
}

void LoopbackServer::wake() const
{
    uint64_t one = 1;
    [[maybe_unused]] auto ignored = ::write(wakeFd_, &one, sizeof one);
}

void LoopbackServer::serve(std::unique_ptr<Link> link)
{
    auto const& request = link->request;
    HttpResponse response;
    if (request.method == "GET" || request.method == "POST") {
        try {
            handler_(request, response);
        } catch (std::exception const&) {
            response = { 500, { { "Content-Type", "text/plain" } }, "the request failed" };
        }
    } else
        response = { 405, { { "Allow", "GET, POST" }, { "Content-Type", "text/plain" } }, "only GET and POST" };
    ++link->served;
    auto asked = request.header("Connection");
    bool keepAlive = link->served < requestsPerConnection && !stopping_ && !sameIgnoringCase(asked, "close")
        && (request.version == "HTTP/1.1" || sameIgnoringCase(asked, "keep-alive"));
    bool sent = sendAll(link->fd, responseHead(response, keepAlive) + response.body, limits_.write, Clock::now() + limits_.reply);
    if (sent && keepAlive) {
        link->becomeIdle(limits_.keepAlive);
        giveBack(std::move(link));
    } else {
        link.reset();
    }
    --waits_->busy;
}

void LoopbackServer::giveBack(std::unique_ptr<Link> link)
{
    {
        std::lock_guard lock(waits_->mutex);
        if (waits_->closed || stopping_)
            return; // closed with `link`
        waits_->returned.push_back(std::move(link));
    }
    wake();
}

}
