// Slow clients over real sockets: 64 clients that trickle a TLS hello or a request body a byte at a
// time, or hold event streams open, leave the stand-in server answering a 65th.
#include "server/StandInServer.h"

#include "tests/support/RawListener.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

struct SlowClient {
    char const* kind;
    bool https;
    /// Sent at once after connecting.
    std::string opening;
    /// Sent one byte every 300 ms after it, for as long as the test lasts.
    bool trickles;
};

TEST(SlowClients, leaveWorkersForOtherRequests)
{
    SlowClient const kinds[] = {
        // A TLS handshake record of 512 bytes whose bytes trickle in.
        { "a slow TLS handshake", true, std::string("\x16\x03\x01\x02\x00", 5), true },
        { "a slow request body", false, "POST /api/v1/profile HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 1000\r\n\r\n", true },
        { "an open event stream", false, "GET /realtime/root HTTP/1.1\r\nHost: x\r\n\r\n", false },
    };
    for (auto const& [kind, https, opening, trickles] : kinds) {
        SCOPED_TRACE(kind);
        // A short read time-out keeps the test quick; the server's is 5 s.
        server::StandInServer server({ .https = https, .readTimeout = 1s });
        server.start();

        std::vector<int> clients;
        for (int index = 0; index < 64; ++index) {
            int fd = test::connectToLoopback(server.port());
            ASSERT_GE(fd, 0);
            ::send(fd, opening.data(), opening.size(), MSG_NOSIGNAL);
            clients.push_back(fd);
        }
        std::atomic<bool> done = false;
        std::thread trickle([&] {
            for (auto until = std::chrono::steady_clock::now() + 10s; trickles && !done && std::chrono::steady_clock::now() < until;) {
                for (int fd : clients)
                    ::send(fd, "x", 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for(300ms);
            }
        });
        std::this_thread::sleep_for(300ms); // every slow client has a worker by now

        auto start = std::chrono::steady_clock::now();
        auto ask = [](auto& client) {
            client.set_connection_timeout(6s);
            client.set_read_timeout(6s);
            return client.Get("/__control/otp");
        };
        auto answer = [&] {
            if (!https) {
                httplib::Client client("127.0.0.1", server.port());
                return ask(client);
            }
            httplib::SSLClient client("127.0.0.1", server.port());
            client.enable_server_certificate_verification(false);
            return ask(client);
        }();
        auto took = std::chrono::steady_clock::now() - start;
        done = true;
        trickle.join();
        for (int fd : clients)
            ::close(fd);

        EXPECT_TRUE(answer) << httplib::to_string(answer.error());
        EXPECT_EQ(answer ? answer->status : 0, 200);
        EXPECT_LT(took, 3s) << "within the slow clients' deadline, not when they give up";
    }
}

}
