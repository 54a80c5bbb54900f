// The realtime-database client against a stream on loopback that never ends a line or an event.
#include "platform/services/RealtimeDatabaseClient.h"

#include "tests/support/ProcessMemory.h"
#include "tests/support/RawListener.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

/// Answers each connection with an event stream of `piece` over and over, up to 64 MiB, until
/// the client hangs up; counts the connections.
class EndlessStream {
public:
    explicit EndlessStream(std::string piece)
        : piece_(std::move(piece))
    {
        listening_ = test::listenOnLoopback(8, port_);
        thread_ = std::thread([this] { serve(); });
    }
    ~EndlessStream()
    {
        stopping_ = true;
        ::shutdown(listening_, SHUT_RDWR);
        thread_.join();
        ::close(listening_);
    }
    EndlessStream(EndlessStream const&) = delete;
    EndlessStream& operator=(EndlessStream const&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/root"; }
    int connections() const { return connections_; }

private:
    void serve()
    {
        while (!stopping_) {
            int connection = ::accept(listening_, nullptr, nullptr);
            if (connection < 0)
                return;
            ++connections_;
            if (test::readHttpRequest(connection)) {
                std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n\r\n";
                ::send(connection, head.data(), head.size(), MSG_NOSIGNAL);
                for (size_t sent = 0; sent < 64 * 1024 * 1024 && !stopping_; sent += piece_.size()) {
                    if (::send(connection, piece_.data(), piece_.size(), MSG_NOSIGNAL) <= 0)
                        break;
                }
            }
            ::close(connection);
        }
    }

    std::string piece_;
    int listening_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ { false };
    std::atomic<int> connections_ { 0 };
    std::thread thread_;
};

}

// Each connection ends once the line or the event passes the parser's cap, and the client
// comes back after its back-off; what it held never comes near what the server sent.
TEST(RealtimeDatabaseClient, aStreamThatNeverEndsALineOrAnEventIsDroppedAndTriedAgain)
{
    struct Case {
        char const* why;
        std::string piece;
    };
    Case const cases[] = {
        { "an endless line", std::string(64 * 1024, 'x') },
        { "endless data lines", "data: " + std::string(1000, 'x') + "\n" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EndlessStream server(c.piece);
        long before = test::residentKiB();
        bool peakReset = test::resetPeakResident();
        {
            services::RealtimeDatabaseClient client({ .url = server.url(), .firstRetryDelay = 50ms, .longestRetryDelay = 100ms });
            client.observeRoot([](Dict const&) { });
            auto until = std::chrono::steady_clock::now() + 10s;
            while (server.connections() < 3 && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(10ms);
            EXPECT_GE(server.connections(), 3) << "the client connects again after each drop";
        }
        long rise = (peakReset ? test::peakResidentKiB() : test::residentKiB()) - before;
        EXPECT_LT(rise, 50 * 1024) << "KiB";
    }
}
