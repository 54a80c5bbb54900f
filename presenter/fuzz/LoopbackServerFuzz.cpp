// LoopbackServerFuzz.cpp - drives the presenter's server over loopback with what the fuzzer makes
// of each input, and stops at the first connection the server neither closes nor answers in time.
//
// An input is a byte of switches (bits 0-1: the pause between chunks; bit 2: the client ends its
// side when it has sent all), a byte of chunk size (0: all at once; at most 8 chunks), then what up to four
// connections send, split at each "\xff\xff", in chunks taken in turn. The client never closes a
// connection itself: a watcher reads each one until the server closes it, and aborts, printing
// the input, when one is still open well after every deadline it could have met.
#include "presenter/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

presenter::ServerLimits limits()
{
    presenter::ServerLimits limits;
    limits.head = milliseconds(250);
    limits.body = milliseconds(250);
    limits.keepAlive = milliseconds(400);
    limits.reply = milliseconds(500);
    limits.write = milliseconds(250);
    limits.spareNew = milliseconds(100);
    limits.spareKept = milliseconds(200);
    limits.connections = 128;
    limits.threads = 4;
    return limits;
}

// Far past any chain of deadlines a connection of one input can meet.
constexpr auto stalled = std::chrono::seconds(10);
constexpr size_t maximumWatched = 1024;

void answer(presenter::HttpRequest const& request, presenter::HttpResponse& response)
{
    if (request.path == "/slow")
        std::this_thread::sleep_for(milliseconds(20)); // so that whole requests wait for a thread
    response.setContent(request.path == "/big" ? std::string(256 * 1024, 'x') : request.body, "text/plain");
}

std::atomic<long> connections = 0;

struct Watched {
    int fd;
    Clock::time_point since;
    std::string input;
};

class Watcher {
public:
    void add(Watched watched)
    {
        std::unique_lock lock(mutex_);
        roomy_.wait(lock, [this] { return watched_.size() < maximumWatched; });
        watched_.push_back(std::move(watched));
    }

    [[noreturn]] void run()
    {
        std::vector<pollfd> polled;
        char sink[64 * 1024];
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                polled.clear();
                for (auto const& each : watched_)
                    polled.push_back({ each.fd, POLLIN, 0 });
            }
            ::poll(polled.data(), polled.size(), 20);
            std::lock_guard lock(mutex_);
            auto now = Clock::now();
            for (size_t index = 0; index < polled.size(); ++index) {
                auto& each = watched_[index];
                bool closed = false;
                if (polled[index].revents) {
                    auto n = ::recv(each.fd, sink, sizeof sink, MSG_DONTWAIT);
                    closed = n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
                }
                if (closed) {
                    ::close(each.fd);
                    each.fd = -1;
                } else if (now - each.since > stalled) {
                    std::fprintf(stderr, "a connection was neither closed nor answered for %lld s; its input:\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(now - each.since).count()));
                    for (unsigned char c : each.input)
                        std::fprintf(stderr, "\\x%02x", c);
                    std::fprintf(stderr, "\n");
                    std::abort();
                }
            }
            // Those added since the poll keep their places after the ones polled.
            std::erase_if(watched_, [](auto const& each) { return each.fd < 0; });
            roomy_.notify_all();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable roomy_;
    std::vector<Watched> watched_;
};

struct Harness {
    presenter::LoopbackServer server { answer, limits() };
    int port = server.bind(0);
    Watcher watcher;

    Harness()
    {
        if (port <= 0)
            std::abort();
        std::atexit([] { std::fprintf(stderr, "%ld connections\n", connections.load()); });
        std::thread([this] { server.listen(); }).detach();
        std::thread([this] { watcher.run(); }).detach();
    }
};

int connectTo(int port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    // Never destroyed: its threads run until the process ends.
    static Harness& harness = *new Harness;
    if (size < 2)
        return 0;
    std::string_view input(reinterpret_cast<char const*>(data), size);
    int const pauses[] = { 0, 0, 1, 5 };
    auto pause = milliseconds(pauses[data[0] & 3]);
    bool endsItsSide = data[0] & 4;
    size_t chunk = data[1] == 0 ? input.size() : std::max<size_t>(data[1], input.size() / 8);

    std::vector<std::string_view> parts;
    for (auto rest = input.substr(2); parts.size() < 4;) {
        auto split = parts.size() < 3 ? rest.find("\xff\xff") : std::string_view::npos;
        parts.push_back(rest.substr(0, split));
        if (split == std::string_view::npos)
            break;
        rest.remove_prefix(split + 2);
    }
    std::vector<int> fds;
    for (size_t index = 0; index < parts.size(); ++index)
        fds.push_back(connectTo(harness.port));
    for (bool more = true; more;) {
        more = false;
        for (size_t index = 0; index < parts.size(); ++index) {
            auto piece = parts[index].substr(0, chunk);
            parts[index].remove_prefix(piece.size());
            if (fds[index] >= 0 && !piece.empty())
                ::send(fds[index], piece.data(), piece.size(), MSG_NOSIGNAL);
            more = more || !parts[index].empty();
        }
        if (more && pause.count() > 0)
            std::this_thread::sleep_for(pause);
    }
    for (int fd : fds) {
        if (fd < 0)
            continue;
        if (endsItsSide)
            ::shutdown(fd, SHUT_WR);
        harness.watcher.add({ fd, Clock::now(), std::string(input) });
        ++connections;
    }
    return 0;
}
