// The presenter's own HTTP server: what it reads of a request, and how it answers on a socket.
#include "presenter/LoopbackServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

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

// Sends `bytes` on a new connection and reads until the server closes it.
std::string exchange(int port, std::string const& bytes)
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        timeval wait { 5, 0 };
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char chunk[4096];
        for (ssize_t n; (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0;)
            reply.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return reply;
}

TEST(LoopbackServerSocket, answersKeptAliveRequestsAndRefusesBadOnes)
{
    LoopbackServer server([](HttpRequest const& request, HttpResponse& response) {
        response.setHeader("X-Seen", request.method + " " + request.path);
        response.setContent("body:" + request.body, "text/plain");
    });
    int port = server.bind(0);
    ASSERT_GT(port, 0);
    std::thread listening([&] { server.listen(); });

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
             { "BREW / HTTP/1.1\r\n\r\n", "HTTP/1.1 405 " },
             { "POST / HTTP/1.1\r\nContent-Length: 5x\r\n\r\n", "HTTP/1.1 400 " },
             { "POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", "HTTP/1.1 413 " },
             { "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 411 " },
             { "GET / HTTP/1.1\r\nX: " + std::string(20000, 'a') + "\r\n\r\n", "HTTP/1.1 431 " },
             { "nonsense\r\n\r\n", "HTTP/1.1 400 " },
         }) {
        auto reply = exchange(port, request);
        EXPECT_TRUE(reply.starts_with(status)) << request.substr(0, 40) << " -> " << reply.substr(0, 60);
    }

    server.stop();
    listening.join();
}

}
