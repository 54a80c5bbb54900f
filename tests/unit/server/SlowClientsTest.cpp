// Slow clients over real sockets. Those that stall or trickle (a TLS hello, a head on a kept
// connection, a body, hundreds of hellos at once) are cut, and with them and a crowd of event
// streams open a further request is answered at once; a body or reply that moves at a fair rate
// completes however long it takes, judged by what the reader takes. Event streams their peers
// leave end at once, their threads stay bounded, and a stream no thread can take is answered 503.
#include "server/Router.h"
#include "server/StandInServer.h"

#include "tests/support/RawListener.h"
#include "tests/support/StandInDay.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

// A short phase keeps the tests quick; the server's is 5 s.
constexpr auto phase = 1s;

server::StandInServer::Options quick(bool https)
{
    return test::onTheTestDay({ .https = https, .phaseTimeout = phase });
}

template<class Client>
Client& configured(Client& client)
{
    client.set_connection_timeout(6s);
    client.set_read_timeout(6s);
    client.set_write_timeout(6s);
    return client;
}

/// Everything the server sends on `fd` until it closes (true), or until `until` passes (false).
bool readUntilClosed(int fd, Clock::time_point until, std::string* received = nullptr)
{
    char buffer[4096];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd entry { fd, POLLIN, 0 };
        if (left <= 0 || ::poll(&entry, 1, static_cast<int>(left)) <= 0)
            return false;
        auto n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return true;
        if (received)
            received->append(buffer, static_cast<size_t>(n));
    }
}

/// Whether an event stream opened on `port` sends its first event within `within`.
bool streamOpens(int port, std::chrono::milliseconds within)
{
    int fd = test::connectToLoopback(port);
    std::string request = "GET /realtime/root HTTP/1.1\r\nHost: x\r\n\r\n";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string received;
    auto until = Clock::now() + within;
    char buffer[4096];
    while (received.find("event: put") == std::string::npos) {
        pollfd entry { fd, POLLIN, 0 };
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0 || ::poll(&entry, 1, static_cast<int>(left)) <= 0)
            break;
        auto n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        received.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return received.find("event: put") != std::string::npos;
}

struct SlowClient {
    char const* kind;
    bool https;
    int count;
    /// Sent at once after connecting.
    std::string opening;
    /// Sent one byte every 300 ms after it, for as long as the test lasts.
    bool trickles;
    /// The server closes each of them within a few phases.
    bool cut;
};

TEST(SlowClients, areCutAndLeaveTheServerAnswering)
{
    SlowClient const kinds[] = {
        // A TLS handshake record of 512 bytes whose bytes trickle in.
        { "slow TLS handshakes", true, 64, std::string("\x16\x03\x01\x02\x00", 5), true, true },
        // More than the workers: they wait their turn at the handshake, not a worker's.
        { "a crowd of slow TLS handshakes", true, 400, std::string("\x16\x03\x01\x02\x00", 5), true, true },
        { "slow request bodies", false, 64,
            "POST /api/v1/profile HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 1000\r\n\r\n", true, true },
        // A first request answered, then the next head a byte at a time.
        { "kept connections trickling heads", false, 64, "GET /__control/otp HTTP/1.1\r\nHost: x\r\n\r\n", true, true },
        // More than may be open at once: the oldest give way.
        { "open event streams", false, 80, "GET /realtime/root HTTP/1.1\r\nHost: x\r\n\r\n", false, false },
    };
    for (auto const& [kind, https, count, opening, trickles, cut] : kinds) {
        SCOPED_TRACE(kind);
        server::StandInServer server(quick(https));
        server.start();

        std::vector<int> clients;
        for (int index = 0; index < count; ++index) {
            int fd = test::connectToLoopback(server.port());
            ASSERT_GE(fd, 0);
            ::send(fd, opening.data(), opening.size(), MSG_NOSIGNAL);
            clients.push_back(fd);
        }
        auto start = Clock::now();
        std::atomic<bool> done = false;
        std::thread trickle([&] {
            for (auto until = Clock::now() + 10s; trickles && !done && Clock::now() < until;) {
                for (int fd : clients)
                    ::send(fd, "x", 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for(300ms);
            }
        });
        std::this_thread::sleep_for(300ms); // every slow client is in by now

        auto asked = Clock::now();
        auto answer = [&] {
            if (!https) {
                httplib::Client client("127.0.0.1", server.port());
                return configured(client).Get("/__control/otp");
            }
            httplib::SSLClient client("127.0.0.1", server.port());
            client.enable_server_certificate_verification(false);
            return configured(client).Get("/__control/otp");
        }();
        auto took = Clock::now() - asked;
        EXPECT_TRUE(answer) << httplib::to_string(answer.error());
        EXPECT_EQ(answer ? answer->status : 0, 200);
        // Slow bodies hold their workers until cut; nothing else holds one.
        EXPECT_LT(took, kind == std::string("slow request bodies") ? 2 * phase : 500ms) << "not when the slow clients give up";
        if (!https) {
            EXPECT_TRUE(streamOpens(server.port(), 2s)) << "a new event stream is never shut out";
        }

        if (cut) {
            int open = 0;
            for (int fd : clients)
                open += readUntilClosed(fd, start + 4 * phase) ? 0 : 1;
            EXPECT_EQ(open, 0) << "each is cut within its deadline";
        }
        done = true;
        trickle.join();
        for (int fd : clients)
            ::close(fd);
    }
}

/// A body that stops, or comes slower than the least rate, is answered 408 with a message, not
/// an empty 400, within a few phases.
TEST(SlowClients, aStalledOrTooSlowBodyIsAnswered408)
{
    struct Case {
        char const* kind;
        int bytesPerSecond; // after the first half, sent at once
    };
    for (auto const& [kind, bytesPerSecond] : { Case { "stalled", 0 }, Case { "at 200 bytes a second", 200 } }) {
        SCOPED_TRACE(kind);
        server::StandInServer server(quick(false));
        server.start();
        int fd = test::connectToLoopback(server.port());
        std::string head = "POST /api/v1/profile HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n";
        std::string half(50000, ' ');
        ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
        ::send(fd, half.data(), half.size(), MSG_NOSIGNAL);
        auto start = Clock::now();
        std::atomic<bool> done = false;
        std::thread trickle([&, rate = bytesPerSecond] {
            while (rate > 0 && !done && Clock::now() < start + 6s) {
                ::send(fd, " ", 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for(std::chrono::milliseconds(1000 / rate));
            }
        });
        std::string reply;
        EXPECT_TRUE(readUntilClosed(fd, start + 5 * phase, &reply));
        done = true;
        trickle.join();
        ::close(fd);
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 408")) << reply;
        EXPECT_NE(reply.find("\"status\":false"), std::string::npos) << reply;
    }
}

/// Paces `bytes` out at `rate` bytes a second, in 20 ms steps.
class Pacer {
public:
    explicit Pacer(size_t rate)
        : step_(rate / 50)
    {
    }
    /// How many bytes may go now, after waiting for the next step.
    size_t next()
    {
        std::this_thread::sleep_until(start_ + 20ms * steps_++);
        return step_;
    }

private:
    size_t step_;
    Clock::time_point start_ = Clock::now();
    int steps_ = 0;
};

TEST(SlowClients, aBodyOrReplyAtAFairRateCompletesPastThePhase)
{
    server::StandInServer server(quick(true));
    server.router().add("POST", "/echo-size", [](server::Request const& request) {
        return server::Response::text(200, std::to_string(request.body.size()), "text/plain");
    });
    std::string const large(6 * 1024 * 1024, 'x');
    server.router().add("GET", "/large", [&](server::Request const&) { return server::Response::text(200, large, "text/plain"); });
    server.start();

    httplib::SSLClient client("127.0.0.1", server.port());
    client.enable_server_certificate_verification(false);
    configured(client);
    // Small socket buffers, so that the pace is the link's and not the kernel's.
    client.set_socket_options([](int fd) {
        int size = 64 * 1024;
        ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    });

    // 600 KB at 200 KB/s: three phases long.
    size_t const bodySize = 600 * 1024;
    Pacer sending(200 * 1024);
    auto stored = client.Post("/echo-size", bodySize,
        [&](size_t, size_t length, httplib::DataSink& sink) {
            std::string part(std::min(length, sending.next()), 'y');
            return sink.write(part.data(), part.size());
        },
        "application/octet-stream");
    ASSERT_TRUE(stored) << httplib::to_string(stored.error());
    EXPECT_EQ(stored->status, 200);
    EXPECT_EQ(stored->body, std::to_string(bodySize));

    // 6 MB read at 2 MB/s, past what the socket buffers hold.
    Pacer reading(2 * 1024 * 1024);
    size_t allowed = 0;
    size_t received = 0;
    auto served = client.Get("/large", [&](char const*, size_t length) {
        while (received + length > allowed)
            allowed += reading.next();
        received += length;
        return true;
    });
    ASSERT_TRUE(served) << httplib::to_string(served.error());
    EXPECT_EQ(served->status, 200);
    EXPECT_EQ(received, large.size());
}

/// A started server with the least rate `leastRate` whose GET `path` answers `reply`.
std::unique_ptr<server::StandInServer> serving(server::StandInServer::Options options, size_t leastRate, char const* path,
    std::string const& reply)
{
    options.minimumRate = leastRate;
    auto server = std::make_unique<server::StandInServer>(options);
    server->router().add("GET", path, [&reply](server::Request const&) { return server::Response::text(200, reply, "application/octet-stream"); });
    server->start();
    return server;
}

/// A TLS client of `server` whose kernel takes at most about `receiveBuffer` bytes ahead of it.
std::unique_ptr<httplib::SSLClient> tlsClient(server::StandInServer const& server, int receiveBuffer)
{
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", server.port());
    client->enable_server_certificate_verification(false);
    configured(*client);
    client->set_socket_options([receiveBuffer](int fd) { ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer); });
    return client;
}

/// A GET of `path` whose body is read at `rate` bytes a second until `slowUntil`, then at once;
/// `received` counts its bytes.
httplib::Result pacedGet(httplib::SSLClient& client, char const* path, size_t rate, Clock::time_point slowUntil, size_t& received)
{
    Pacer reading(rate);
    size_t allowed = 0;
    return client.Get(path, [&](char const*, size_t length) {
        while (received + length > allowed && Clock::now() < slowUntil)
            allowed += reading.next();
        received += length;
        return true;
    });
}

/// A reader that takes a reply slightly faster than the least rate gets all of it, although the
/// kernel's buffers fill at once and then empty only at its pace; one below the rate is cut.
TEST(SlowClients, aReplyIsJudgedByWhatTheReaderTakes)
{
    constexpr size_t leastRate = 16 * 1024;
    // Past what the socket buffers take at once.
    std::string const picture(6 * 1024 * 1024, 'p');
    auto server = serving(quick(true), leastRate, "/picture", picture);

    struct Case {
        char const* kind;
        double pace; // of the least rate, for the first seconds (the whole read when cut)
        bool completes;
    };
    for (auto const& [kind, pace, completes] : { Case { "at 1.3 times the least rate", 1.3, true }, Case { "at 0.4 times it", 0.4, false } }) {
        SCOPED_TRACE(kind);
        // A small receive buffer, so that what the reader's kernel takes at once earns little.
        auto client = tlsClient(*server, 16 * 1024);
        auto start = Clock::now();
        size_t received = 0;
        auto served = pacedGet(*client, "/picture", static_cast<size_t>(pace * leastRate), completes ? start + 3s : start + 20s, received);
        if (completes) {
            ASSERT_TRUE(served) << httplib::to_string(served.error()) << " after " << received << " bytes";
            EXPECT_EQ(served->status, 200);
            EXPECT_EQ(received, picture.size());
        } else {
            EXPECT_FALSE(served) << "a reader below the rate is cut";
            EXPECT_LT(received, picture.size());
            EXPECT_LT(Clock::now() - start, 12s) << "within a few phases";
        }
    }
}

/// A reader of a TLS reply with a 4 KB receive buffer, a tenth above the least rate, gets all of
/// it: its TLS takes each record whole, so the bytes it takes come in bursts with pauses longer
/// than a step of its own earns, and its average keeps to the rate. The least rate and the phase
/// are the server's scaled down (their product, what a phase must move, is the same 5 KB).
TEST(SlowClients, aReaderWhoseAverageKeepsToTheRateGetsTheWholeReplyHoweverItsStepsBunch)
{
    constexpr size_t leastRate = 20 * 1024;
    server::StandInServer::Options options = quick(true);
    options.phaseTimeout = 250ms;
    std::string const reply(300'000, 'r');
    auto server = serving(options, leastRate, "/reply", reply);

    auto client = tlsClient(*server, 4 * 1024);
    size_t received = 0;
    auto served = pacedGet(*client, "/reply", leastRate * 11 / 10, Clock::time_point::max(), received);
    ASSERT_TRUE(served) << httplib::to_string(served.error()) << " after " << received << " bytes";
    EXPECT_EQ(served->status, 200);
    EXPECT_EQ(received, reply.size());
}

/// A reader that takes a large step at once (its receive buffer fills) and then reads no more is
/// cut within two phases of that step, not after the time its bytes would last at the least rate.
TEST(SlowClients, aReaderThatStopsAfterALargeStepIsCutWithinTwoPhases)
{
    constexpr size_t leastRate = 16 * 1024;
    std::string const reply(8 * 1024 * 1024, 'r');
    auto server = serving(quick(false), leastRate, "/reply", reply);

    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int size = 1024 * 1024;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(server->port()));
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::string request = "GET /reply HTTP/1.1\r\nHost: x\r\n\r\n";
    auto start = Clock::now();
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);

    // Nothing is read: the connection ends in an error (the server drops what it still queued).
    pollfd entry { fd, 0, 0 };
    int taken = 0;
    auto lastStep = start;
    while (::poll(&entry, 1, 20) == 0 && Clock::now() < start + 30s) {
        int queued = 0;
        ::ioctl(fd, FIONREAD, &queued);
        if (queued > taken)
            lastStep = Clock::now();
        taken = std::max(taken, queued);
    }
    auto cut = Clock::now();
    ::close(fd);
    EXPECT_NE(entry.revents & (POLLERR | POLLHUP), 0);
    EXPECT_GT(static_cast<size_t>(taken), 8 * leastRate * phase / 1s) << "a step worth more than a few phases at the rate";
    EXPECT_LT(cut - lastStep, 2 * phase + 500ms) << "two phases after its last step, and the time the server takes to look";
}

/// The threads the process has now.
size_t threadCount()
{
    std::error_code error;
    auto tasks = std::filesystem::directory_iterator("/proc/self/task", error);
    return static_cast<size_t>(std::distance(tasks, std::filesystem::directory_iterator()));
}

/// Event streams opened and left at once, many of them, hold no thread once left, and never
/// more threads than streams may be open.
TEST(SlowClients, leftEventStreamsEndAtOnceAndTheirThreadsStayBounded)
{
    constexpr int maxStreams = 8;
    server::StandInServer::Options options = quick(false);
    options.maxEventStreams = maxStreams;
    server::StandInServer server(options);
    server.start();
    // The workers are made as the server begins to listen; its first stream's thread ends with it.
    ASSERT_TRUE(streamOpens(server.port(), 2s));
    std::this_thread::sleep_for(100ms);

    std::atomic<bool> sampling = true;
    std::atomic<size_t> peak = 0;
    std::thread sampler([&] {
        while (sampling) {
            auto count = threadCount();
            for (auto seen = peak.load(); count > seen && !peak.compare_exchange_weak(seen, count);) { }
            std::this_thread::sleep_for(2ms);
        }
    });
    std::this_thread::sleep_for(20ms);
    auto before = threadCount();

    int opened = 0;
    for (int index = 0; index < 200 && opened == index; ++index)
        opened += streamOpens(server.port(), 2s) ? 1 : 0; // and closes it
    EXPECT_EQ(opened, 200);
    auto left = Clock::now();
    while (threadCount() > before && Clock::now() < left + 2s)
        std::this_thread::sleep_for(10ms);
    auto took = Clock::now() - left;
    auto after = threadCount();
    sampling = false;
    sampler.join();

    EXPECT_EQ(after, before) << "a left stream's thread ends";
    EXPECT_LT(took, 1s) << "at once, not at its next write";
    EXPECT_LE(peak.load(), before + maxStreams);
    EXPECT_TRUE(streamOpens(server.port(), 2s));
}

/// A system out of threads answers a new event stream 503 and goes on serving; with one
/// stream running, a new one takes its thread.
TEST(SlowClients, aStreamNoThreadCanTakeIsAnswered503)
{
    std::atomic<bool> outOfThreads = true;
    server::StandInServer::Options options = quick(false);
    options.beforeStreamThread = [&] {
        if (outOfThreads)
            throw std::system_error(EAGAIN, std::generic_category(), "no thread");
    };
    server::StandInServer server(options);
    server.start();

    auto askForStream = [&] {
        int fd = test::connectToLoopback(server.port());
        std::string request = "GET /realtime/root HTTP/1.1\r\nHost: x\r\n\r\n";
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        return fd;
    };
    int refused = askForStream();
    std::string reply;
    EXPECT_TRUE(readUntilClosed(refused, Clock::now() + 2s, &reply));
    ::close(refused);
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 503")) << reply;
    EXPECT_NE(reply.find("\"status\":false"), std::string::npos) << reply;

    httplib::Client client("127.0.0.1", server.port());
    auto answer = configured(client).Get("/__control/otp");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200) << "the server goes on";

    outOfThreads = false;
    int first = askForStream();
    std::string firstEvents;
    auto until = Clock::now() + 2s;
    while (firstEvents.find("event: put") == std::string::npos && Clock::now() < until) {
        char buffer[4096];
        pollfd entry { first, POLLIN, 0 };
        if (::poll(&entry, 1, 100) > 0) {
            auto n = ::recv(first, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            firstEvents.append(buffer, static_cast<size_t>(n));
        }
    }
    EXPECT_NE(firstEvents.find("event: put"), std::string::npos);
    outOfThreads = true;
    EXPECT_TRUE(streamOpens(server.port(), 2s)) << "the newer stream takes the older one's thread";
    EXPECT_TRUE(readUntilClosed(first, Clock::now() + 2s)) << "and the older one is closed";
    ::close(first);
}

}
