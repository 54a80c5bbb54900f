#include "presenter/LoopbackServer.h"

#include "platform/net/URLEncoding.h"
#include "tools/httpstream/DeadlineSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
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

/// A connection's socket: reads wait until the deadline set for the part being read.
class Connection final : public httpstream::DeadlineSocket {
public:
    using DeadlineSocket::Head;

    explicit Connection(int fd)
        : DeadlineSocket(fd, std::chrono::duration_cast<std::chrono::milliseconds>(LoopbackServer::writeTimeout))
    {
    }

    Head readHeadBy(Clock::time_point deadline)
    {
        deadline_ = deadline;
        return readHead(deadline, LoopbackServer::maximumHead);
    }

    /// The head read, taken out of the buffer (without its blank line).
    std::string takeHead()
    {
        auto& bytes = buffer();
        auto end = bytes.find("\r\n\r\n");
        std::string head = bytes.substr(0, end);
        bytes.erase(0, end + 4);
        return head;
    }

    bool readBody(size_t length, std::string& body, Clock::time_point deadline)
    {
        deadline_ = deadline;
        body.resize(length);
        size_t got = 0;
        while (got < length) {
            auto n = readSome(body.data() + got, length - got);
            if (n <= 0)
                return false;
            got += static_cast<size_t>(n);
        }
        return true;
    }

    bool sendText(std::string const& text) { return writeAll(text.data(), text.size()) == static_cast<ssize_t>(text.size()); }

private:
    Clock::time_point readDeadline() const override { return deadline_; }

    Clock::time_point deadline_ = Clock::now();
};

std::string responseHead(HttpResponse const& response, bool keepAlive)
{
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + reasonOf(response.status) + "\r\n";
    for (auto const& [name, value] : response.headers.fields())
        head += name + ": " + value + "\r\n";
    head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    return head;
}

void refuse(Connection& connection, int status, std::string const& why)
{
    HttpResponse response;
    response.status = status;
    response.setContent(why, "text/plain");
    connection.sendText(responseHead(response, false) + response.body);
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
        if (colon == std::string_view::npos || colon == 0 || field.front() == ' ' || field.front() == '\t')
            return false;
        request.headers.add(std::string(field.substr(0, colon)), std::string(trimmedField(field.substr(colon + 1))));
    }
    return true;
}

/// Runs each connection on an idle thread, starting a new one while fewer than the maximum
/// run; connections beyond that wait for a thread to come free.
class LoopbackServer::Pool {
public:
    explicit Pool(size_t maximum)
        : maximum_(std::max<size_t>(maximum, 1))
    {
    }
    ~Pool() { shutdown(); }

    /// False once the pool is shut down: the job will not run.
    bool enqueue(std::function<void()> job)
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return false;
        jobs_.push_back(std::move(job));
        if (idle_ < jobs_.size() && threads_.size() < maximum_)
            threads_.emplace_back([this] { work(); });
        ready_.notify_one();
        return true;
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
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                ++idle_;
                ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                --idle_;
                if (jobs_.empty())
                    return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    size_t maximum_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

LoopbackServer::LoopbackServer(Handler handler)
    : handler_(std::move(handler))
    , pool_(std::make_unique<Pool>(maximumThreads))
{
}

LoopbackServer::~LoopbackServer()
{
    stop();
    if (listening_ >= 0)
        ::close(listening_);
}

int LoopbackServer::bind(int port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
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

void LoopbackServer::listen()
{
    while (!stopping_ && listening_ >= 0) {
        int fd = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) {
            if (!pool_->enqueue([this, fd] { serve(fd); }))
                ::close(fd);
        } else if (errno == EMFILE || errno == ENFILE) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else if (errno != EINTR && errno != ECONNABORTED) {
            return; // shut down by stop
        }
    }
}

void LoopbackServer::stop()
{
    // Wakes the accept under way; the socket is closed with the server, once nothing uses it.
    if (!stopping_.exchange(true) && listening_ >= 0)
        ::shutdown(listening_, SHUT_RDWR);
    pool_->shutdown();
}

void LoopbackServer::serve(int fd)
{
    httpstream::sendWithoutDelay(fd);
    Connection connection(fd);
    auto isServing = [this] { return !stopping_; };
    for (int served = 0; served < requestsPerConnection && isServing(); ++served) {
        if (!connection.waitForRequest(keepAliveWait, isServing))
            break;
        auto head = connection.readHeadBy(Clock::now() + headDeadline);
        if (head == Connection::Head::tooLarge)
            refuse(connection, 431, "the request head is too large");
        if (head != Connection::Head::complete)
            break;
        HttpRequest request;
        if (!parseRequestHead(connection.takeHead(), request)) {
            refuse(connection, 400, "not an HTTP request");
            break;
        }
        if (request.hasHeader("Transfer-Encoding")) {
            refuse(connection, 411, "the body must come with its length");
            break;
        }
        size_t length = 0;
        if (request.hasHeader("Content-Length")) {
            auto text = request.header("Content-Length");
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
            if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
                refuse(connection, 400, "a bad Content-Length");
                break;
            }
            if (length > maximumBody) {
                refuse(connection, 413, "the body is too large");
                break;
            }
        }
        if (sameIgnoringCase(request.header("Expect"), "100-continue") && length > 0)
            connection.sendText("HTTP/1.1 100 Continue\r\n\r\n");
        if (!connection.readBody(length, request.body, Clock::now() + bodyDeadline))
            break;

        HttpResponse response;
        if (request.method == "GET" || request.method == "POST") {
            try {
                handler_(request, response);
            } catch (std::exception const&) {
                response = { 500, { { "Content-Type", "text/plain" } }, "the request failed" };
            }
        } else
            response = { 405, { { "Allow", "GET, POST" }, { "Content-Type", "text/plain" } }, "only GET and POST" };
        auto asked = request.header("Connection");
        bool keepAlive = served + 1 < requestsPerConnection && isServing() && !sameIgnoringCase(asked, "close")
            && (request.version == "HTTP/1.1" || sameIgnoringCase(asked, "keep-alive"));
        if (!connection.sendText(responseHead(response, keepAlive) + response.body) || !keepAlive)
            break;
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

}
