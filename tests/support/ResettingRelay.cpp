#include "tests/support/ResettingRelay.h"

#include "tests/support/RawListener.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace test {

namespace {

/// A close that sends RST rather than FIN, as a dropped connection does.
void resetSocket(int socket)
{
    linger abort { 1, 0 };
    ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    ::close(socket);
}

bool sendAll(int socket, char const* data, size_t size)
{
    while (size > 0) {
        ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= size_t(sent);
    }
    return true;
}

}

ResettingRelay::ResettingRelay(int targetPort)
    : target_(targetPort)
{
    listening_ = listenOnLoopback(64, port_);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

ResettingRelay::~ResettingRelay()
{
    stopping_ = true;
    acceptor_.join();
    for (auto& pump : pumps_)
        pump.join();
    ::close(listening_);
}

void ResettingRelay::cutReplyWhen(std::function<bool()> when, Cut cut, size_t passing)
{
    std::lock_guard lock(mutex_);
    replyCut_ = std::move(when);
    cut_ = { cut, passing };
    ++armings_;
}

void ResettingRelay::closeIdleConnections(std::chrono::milliseconds idle, std::chrono::milliseconds closing)
{
    idleClosing_ = closing;
    idleLimit_ = idle;
}

void ResettingRelay::resetOpenConnections()
{
    ++resetGeneration_;
    for (int wait = 0; wait < 200 && open_ > 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

std::optional<ResettingRelay::ReplyCut> ResettingRelay::takeReplyCut(std::uint64_t spokeIn)
{
    std::lock_guard lock(mutex_);
    if (!replyCut_ || spokeIn != armings_ || !replyCut_())
        return std::nullopt;
    replyCut_ = nullptr;
    return cut_;
}

void ResettingRelay::acceptLoop()
{
    while (!stopping_) {
        pollfd waiting { listening_, POLLIN, 0 };
        if (::poll(&waiting, 1, 50) <= 0)
            continue;
        int client = ::accept(listening_, nullptr, nullptr);
        if (client < 0)
            continue;
        int server = connectToLoopback(target_);
        if (server < 0) {
            ::close(client);
            continue;
        }
        ++accepted_;
        ++open_;
        pumps_.emplace_back([this, client, server] { pump(client, server); });
    }
}

void ResettingRelay::pump(int client, int server)
{
    struct Closing {
        std::atomic<int>& open;
        ~Closing() { --open; }
    } closing { open_ };
    int const generation = resetGeneration_;
    std::optional<ReplyCut> armed; // this connection's reply, to be cut once `passing` more bytes went
    auto cutClient = [&](Cut cut) {
        ++cuts_;
        if (cut == Cut::reset)
            resetSocket(client);
        else
            ::close(client);
        ::close(server);
    };
    // Idle between requests: the server's bytes came last, after the client's second turn (its
    // first is the opening of the TLS handshake, which a server times apart).
    bool serverSpokeLast = false;
    int clientTurns = 0;
    // The arming in force when the client last wrote: only a request sent after the arming has
    // its reply cut, not one another connection had sent before.
    std::uint64_t spokeIn = 0;
    auto lastBytes = std::chrono::steady_clock::now();
    auto nextUpload = lastBytes; // when the client's next bytes may go on, under a rate
    char buffer[65536];
    while (!stopping_) {
        if (resetGeneration_ != generation)
            return cutClient(Cut::reset);
        auto idleLimit = idleLimit_.load();
        if (idleLimit > std::chrono::milliseconds::zero() && serverSpokeLast && clientTurns >= 2
            && std::chrono::steady_clock::now() - lastBytes >= idleLimit) {
            std::this_thread::sleep_for(idleClosing_.load());
            ++idleCloses_;
            break; // closing with unread bytes resets the client's side
        }
        pollfd sockets[] = { { client, POLLIN, 0 }, { server, POLLIN, 0 } };
        if (::poll(sockets, 2, 20) <= 0)
            continue;
        lastBytes = std::chrono::steady_clock::now();
        lastTraffic_ = lastBytes.time_since_epoch();
        if (sockets[1].revents & (POLLIN | POLLHUP | POLLERR)) {
            serverSpokeLast = true;
            if (!armed)
                armed = takeReplyCut(spokeIn);
            if (armed && armed->passing == 0)
                return cutClient(armed->cut);
            ssize_t count = ::recv(server, buffer, sizeof buffer, 0);
            if (count <= 0)
                break;
            if (armed && armed->passing == firstRecord) {
                auto const* header = reinterpret_cast<unsigned char const*>(buffer);
                armed->passing = count >= 5 ? 5 + (size_t(header[3]) << 8 | header[4]) : size_t(count);
            }
            size_t forwarded = armed ? std::min(size_t(count), armed->passing) : size_t(count);
            if (!sendAll(client, buffer, forwarded))
                break;
            if (armed && (armed->passing -= forwarded) == 0) {
                // Let the bytes passed reach the client first: a reset drops what is still queued.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                return cutClient(armed->cut);
            }
        }
        if (sockets[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            if (serverSpokeLast || clientTurns == 0)
                ++clientTurns;
            serverSpokeLast = false;
            spokeIn = armings_;
            auto rate = uploadRate_.load();
            size_t most = rate > 0 ? std::clamp<size_t>(rate / 50, 1, sizeof buffer) : sizeof buffer;
            ssize_t count = ::recv(client, buffer, most, 0);
            if (count <= 0 || !sendAll(server, buffer, size_t(count)))
                break;
            if (rate > 0) {
                nextUpload = std::max(nextUpload, std::chrono::steady_clock::now())
                    + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(double(count) / double(rate)));
                std::this_thread::sleep_until(nextUpload);
            }
        }
    }
    ::close(client);
    ::close(server);
}

}
