// The presenter's own HTTP server: what it reads of a request, and how it answers on a socket.
#include "presenter/LoopbackServer.h"

#include "tests/support/ProcessMemory.h"
#include "tests/support/RawListener.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace std::string_literals;

namespace {

using presenter::HttpRequest;
using presenter::HttpResponse;
using presenter::LoopbackServer;
using presenter::ServerLimits;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

TEST(LoopbackServerHead, readsTheRequestLineQueryAndHeaders)
{
    HttpRequest request;
    ASSERT_TRUE(presenter::parseRequestHead(
        "GET /api/web%20page?view=a%2Fb&q=two+words&flag&view=c HTTP/1.1\r\nHost: 127.0.0.1:1\r\ncontent-type:  application/json \r\nX-Empty:",
        request));
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/api/web page");
    EXPECT_EQ(request.param("view"), "a/b");
    EXPECT_EQ(request.params.count("view"), 2u);
    EXPECT_EQ(request.param("q"), "two words");
    EXPECT_TRUE(request.hasParam("flag"));
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.header("HOST"), "127.0.0.1:1");
    EXPECT_TRUE(request.hasHeader("x-empty"));
    EXPECT_FALSE(request.hasHeader("Origin"));
    EXPECT_EQ(request.header("Origin"), "");
}

TEST(LoopbackServerHead, refusesWhatIsNotARequest)
{
    for (char const* head : {
             "GET /",                                  // no version
             "get / HTTP/1.1",                         // a method in lower case
             "GET  / HTTP/1.1",                        // two spaces
             "GET http://elsewhere/ HTTP/1.1",         // not a path
             "GET / HTTP/2",                           // a version we do not speak
             "GET / HTTP/1.1\r\nNo colon here",        // a header without a name
             "GET / HTTP/1.1\r\nA: 1\r\n folded: on",  // an obsolete folded line
             "GET / HTTP/1.1\r\n: no name",            // an empty name
         }) {
        HttpRequest request;
        EXPECT_FALSE(presenter::parseRequestHead(head, request)) << head;
    }
}

// A new connection to the server on `port` that has sent `bytes`; -1 when it could not connect.
int connectAndSend(int port, std::string const& bytes)
{
    int fd = test::connectToLoopback(port);
    if (fd < 0)
        return -1;
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return fd;
}

// What the server sends on `fd` until it closes the connection (5 s at most).
std::string readToEnd(int fd)
{
    std::string reply;
    timeval wait { 5, 0 };
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    char chunk[4096];
    for (ssize_t n; (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0;)
        reply.append(chunk, static_cast<size_t>(n));
    return reply;
}

// Sends `bytes` on a new connection and reads until the server closes it.
std::string exchange(int port, std::string const& bytes)
{
    int fd = connectAndSend(port, bytes);
    if (fd < 0)
        return {};
    auto reply = readToEnd(fd);
    ::close(fd);
    return reply;
}

// One reply on a kept connection: its head and the body its Content-Length announces; empty
// when the server closed the connection first (or said nothing for 5 s).
std::string readReply(int fd)
{
    timeval wait { 5, 0 };
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string reply;
    char chunk[4096];
    for (;;) {
        auto end = reply.find("\r\n\r\n");
        if (end != std::string::npos) {
            auto at = reply.find("Content-Length: ");
            auto length = at == std::string::npos ? 0 : std::stoul(reply.substr(at + 16));
            if (reply.size() >= end + 4 + length)
                return reply;
        }
        auto n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            return {};
        reply.append(chunk, static_cast<size_t>(n));
    }
}

void echo(HttpRequest const& request, HttpResponse& response)
{
    response.setHeader("X-Seen", request.method + " " + request.path);
    response.setContent("body:" + request.body, "text/plain");
}

// A server on a port of its own until the end of the test.
struct RunningServer {
    explicit RunningServer(LoopbackServer::Handler handler, ServerLimits limits = {})
        : server(std::move(handler), limits)
        , port(server.bind(0))
        , listening([this] { server.listen(); })
    {
    }
    ~RunningServer()
    {
        server.stop();
        listening.join();
    }

    LoopbackServer server;
    int port;
    std::thread listening;
};

class LoopbackServerSocket : public ::testing::Test {
protected:
    RunningServer running { echo };
    int port = running.port;
};

TEST_F(LoopbackServerSocket, answersKeptAliveRequestsAndRefusesBadOnes)
{
    ASSERT_GT(port, 0);

    // Two requests on one connection, the second with a body, then the client closes it.
    auto kept = exchange(port,
        "GET /one HTTP/1.1\r\nHost: x\r\n\r\n"
        "POST /two HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
    EXPECT_NE(kept.find("HTTP/1.1 200 OK\r\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("X-Seen: GET /one\r\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("Connection: keep-alive\r\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("X-Seen: POST /two\r\n"), std::string::npos) << kept;
    EXPECT_TRUE(kept.ends_with("Connection: close\r\n\r\nbody:hello")) << kept;

    struct Case {
        std::string request;
        std::string status;
    };
    for (auto const& [request, status] : std::initializer_list<Case> {
             { "GET / HTTP/1.0\r\n\r\n", "HTTP/1.1 200 OK" }, // answered, then closed
             { "BREW / HTTP/1.1\r\nConnection: close\r\n\r\n", "HTTP/1.1 405 " },
             { "POST / HTTP/1.1\r\nContent-Length: 5x\r\n\r\n", "HTTP/1.1 400 " },
             { "POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", "HTTP/1.1 413 " },
             { "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 411 " },
             { "GET / HTTP/1.1\r\nX: " + std::string(20000, 'a') + "\r\n\r\n", "HTTP/1.1 431 " },
             { "nonsense\r\n\r\n", "HTTP/1.1 400 " },
             { "POST / HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\nhello!", "HTTP/1.1 400 " },
             { "POST / HTTP/1.1\r\nContent-Length: 5\r\ncontent-length: 5\r\nConnection: close\r\n\r\nhello", "HTTP/1.1 200 OK" },
             { "GET / HTTP/1.1\r\nX: a\0b\r\n\r\n"s, "HTTP/1.1 400 " },
             { "GET / HTTP/1.1\r\nX: a\x01" "b\r\n\r\n", "HTTP/1.1 400 " },
             { "GET / HTTP/1.1\r\nX: a\nInjected: b\r\n\r\n", "HTTP/1.1 400 " },
             { "GET /\x7f HTTP/1.1\r\n\r\n", "HTTP/1.1 400 " },
             { "GET / HTTP/1.1\r\nX: a\tb\r\nConnection: close\r\n\r\n", "HTTP/1.1 200 OK" },
             // The largest body a route takes is read; one byte more is refused before it comes.
             { "POST / HTTP/1.1\r\nConnection: close\r\nContent-Length: 1048576\r\n\r\n" + std::string(1048576, 'a'), "HTTP/1.1 200 OK" },
             { "POST / HTTP/1.1\r\nContent-Length: 1048577\r\n\r\n", "HTTP/1.1 413 " },
         }) {
        auto reply = exchange(port, request);
        EXPECT_TRUE(reply.starts_with(status)) << request.substr(0, 40) << " -> " << reply.substr(0, 60);
    }
}

// Heads that announce large bodies and send a few bytes of them: the server holds what came,
// not what was announced, and refuses a body larger than any route takes before reading it.
TEST_F(LoopbackServerSocket, holdsWhatABodySentNotWhatItsHeadAnnounced)
{
    ASSERT_GT(port, 0);
    long before = test::residentKiB();
    bool peakReset = test::resetPeakResident();
    std::string const someBytes(100, 'a');
    std::vector<int> refused;
    std::vector<int> waiting;
    for (int index = 0; index < 64; ++index) {
        refused.push_back(connectAndSend(port, "POST / HTTP/1.1\r\nContent-Length: 67108864\r\n\r\n" + someBytes));
        waiting.push_back(connectAndSend(port, "POST / HTTP/1.1\r\nContent-Length: 1048576\r\n\r\n" + someBytes));
    }
    for (int fd : refused) {
        EXPECT_TRUE(readToEnd(fd).starts_with("HTTP/1.1 413 "));
        ::close(fd);
    }
    long rise = (peakReset ? test::peakResidentKiB() : test::residentKiB()) - before;
    EXPECT_LT(rise, 100 * 1024) << "KiB";
    for (int fd : waiting)
        ::close(fd);
}

// A head or body that does not come whole in time is dropped, without an answer.
TEST_F(LoopbackServerSocket, aRequestHalfSentPastItsDeadlineIsClosed)
{
    ASSERT_GT(port, 0);
    auto started = std::chrono::steady_clock::now();
    int fd = connectAndSend(port, "GET / HTTP/1.1\r\nHost: x\r\n");
    EXPECT_EQ(readToEnd(fd), "");
    auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_GE(waited, ServerLimits {}.head - milliseconds(100));
    EXPECT_LT(waited, ServerLimits {}.head + std::chrono::seconds(1));
    ::close(fd);
}


// Holds every thread of the server on "/hold" until released; answers the rest at once.
class HeldHandler {
public:
    void operator()(HttpRequest const& request, HttpResponse& response)
    {
        if (request.path == "/hold") {
            std::unique_lock lock(mutex_);
            ++holding_;
            changed_.notify_all();
            changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
        }
        echo(request, response);
    }
    void awaitHolding(int count)
    {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(5), [&] { return holding_ >= count; });
    }
    void release()
    {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int holding_ = 0;
    bool released_ = false;
};

// Whatever came before, a connection is answered or closed by the deadline of what it waits
// for: its head, or a thread to answer a whole request, then the next request's head. Each
// input is sent while the one thread is busy, and while it is free.
TEST(LoopbackServerDeadlines, everyConnectionIsAnsweredOrClosedByItsDeadline)
{
    ServerLimits limits;
    limits.head = milliseconds(300);
    limits.body = milliseconds(300);
    limits.keepAlive = milliseconds(600);
    limits.reply = milliseconds(400);
    limits.threads = 1;
    struct Case {
        char const* what;
        std::string bytes;
        milliseconds by;
        bool answered;
    };
    std::vector<Case> const cases {
        { "a GET whose head has a bare LF and no blank line", "GET / HTTP/1.1\nHost: x\n", limits.head, false },
        { "a request line with no line end", "GET / HTTP/1.1", limits.head, false },
        { "a pipelined POST, then bytes that are no request",
            "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\nab\x01\x02 no request", limits.reply + limits.head, true },
    };
    for (bool busy : { true, false }) {
        HeldHandler handler;
        RunningServer running([&](HttpRequest const& request, HttpResponse& response) { handler(request, response); }, limits);
        ASSERT_GT(running.port, 0);
        int holding = busy ? connectAndSend(running.port, "GET /hold HTTP/1.1\r\n\r\n") : -1;
        if (busy)
            handler.awaitHolding(1);
        std::vector<std::future<std::pair<std::string, milliseconds>>> ends;
        for (auto const& each : cases) {
            ends.push_back(std::async(std::launch::async, [&] {
                auto started = Clock::now();
                int fd = connectAndSend(running.port, each.bytes);
                auto reply = readToEnd(fd);
                ::close(fd);
                return std::pair(reply, std::chrono::duration_cast<milliseconds>(Clock::now() - started));
            }));
        }
        for (size_t index = 0; index < cases.size(); ++index) {
            auto [reply, took] = ends[index].get();
            SCOPED_TRACE(std::string(cases[index].what) + (busy ? ", every thread busy" : ", a thread free"));
            EXPECT_LT(took, cases[index].by + std::chrono::seconds(1)) << reply.substr(0, 40);
            EXPECT_EQ(reply.starts_with("HTTP/1.1 "), cases[index].answered) << reply.substr(0, 40);
        }
        handler.release();
        if (holding >= 0)
            ::close(holding);
    }
}

// Four threads connect as fast as they can and hold what they get, beside a few slow senders:
// a kept connection that goes on with its next request soon after each reply, and a new one
// whose request comes a little after its connect, lose none. Those turned away at the door
// are told so.
TEST(LoopbackServerFlood, keepsConnectionsThatHaveStartedOrMayStartTheirRequest)
{
    ServerLimits limits;
    limits.connections = 32;
    limits.head = milliseconds(1000);
    limits.keepAlive = milliseconds(4000);
    limits.spareNew = milliseconds(1000);
    limits.spareKept = milliseconds(2000);
    RunningServer running(echo, limits);
    ASSERT_GT(running.port, 0);
    int const port = running.port;

    int kept = connectAndSend(port, "GET /kept HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(readReply(kept).starts_with("HTTP/1.1 200 ")) << "before the flood";

    std::atomic<bool> flooding = true;
    std::vector<std::thread> flood;
    for (int thread = 0; thread < 4; ++thread) {
        flood.emplace_back([&] {
            std::vector<int> idle(100, -1);
            for (size_t next = 0; flooding; next = (next + 1) % idle.size()) {
                if (idle[next] >= 0)
                    ::close(idle[next]);
                idle[next] = connectAndSend(port, "");
            }
            for (int fd : idle)
                ::close(fd);
        });
    }
    flood.emplace_back([&] {
        std::vector<int> slow(8, -1);
        while (flooding) {
            for (int& fd : slow) {
                if (fd < 0 || ::send(fd, "G", 1, MSG_NOSIGNAL) != 1) {
                    ::close(fd);
                    fd = connectAndSend(port, "");
                }
            }
            std::this_thread::sleep_for(milliseconds(100));
        }
        for (int fd : slow)
            ::close(fd);
    });

    auto keptClient = std::async(std::launch::async, [&] {
        int lost = 0;
        for (int round = 0; round < 8; ++round) {
            std::this_thread::sleep_for(milliseconds(300));
            std::string request = "GET /again HTTP/1.1\r\n\r\n";
            ::send(kept, request.data(), request.size(), MSG_NOSIGNAL);
            lost += !readReply(kept).starts_with("HTTP/1.1 200 ");
        }
        return lost;
    });
    auto lateSender = std::async(std::launch::async, [&] {
        int lost = 0;
        for (int round = 0; round < 8; ++round) {
            int fd = connectAndSend(port, "");
            if (fd < 0)
                continue; // turned away before it was connected
            std::this_thread::sleep_for(milliseconds(200));
            std::string request = "GET /late HTTP/1.1\r\nConnection: close\r\n\r\n";
            ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
            auto reply = readToEnd(fd);
            ::close(fd);
            lost += !reply.starts_with("HTTP/1.1 200 ") && !reply.starts_with("HTTP/1.1 503 ");
        }
        return lost;
    });
    EXPECT_EQ(keptClient.get(), 0) << "requests lost on the kept connection";
    EXPECT_EQ(lateSender.get(), 0) << "requests lost on new connections";
    flooding = false;
    for (auto& thread : flood)
        thread.join();
    ::close(kept);
}

}
