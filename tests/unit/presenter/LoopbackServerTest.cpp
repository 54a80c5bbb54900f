// The presenter's own HTTP server: what it reads of a request, and how it answers on a socket.
#include "presenter/LoopbackServer.h"

#include "tests/support/ProcessMemory.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace std::string_literals;

namespace {

using presenter::HttpRequest;
using presenter::HttpResponse;
using presenter::LoopbackServer;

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
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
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

class LoopbackServerSocket : public ::testing::Test {
protected:
    LoopbackServerSocket()
        : server([](HttpRequest const& request, HttpResponse& response) {
            response.setHeader("X-Seen", request.method + " " + request.path);
            response.setContent("body:" + request.body, "text/plain");
        })
    {
        port = server.bind(0);
        listening = std::thread([this] { server.listen(); });
    }
    ~LoopbackServerSocket() override
    {
        server.stop();
        listening.join();
    }

    LoopbackServer server;
    int port = 0;
    std::thread listening;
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
    EXPECT_GE(waited, LoopbackServer::headDeadline - std::chrono::milliseconds(100));
    EXPECT_LT(waited, LoopbackServer::headDeadline + std::chrono::seconds(1));
    ::close(fd);
}

}
