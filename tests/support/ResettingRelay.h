// ResettingRelay.h - a loopback TCP relay in front of a server that can cut a connection the way a
// network does: a reset of the client's side, before the server's reply or while it idles.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace test {

/// Listens on a loopback port the system picks and passes every connection's bytes both ways to
/// `targetPort` on loopback (TLS included: it reads nothing of what it carries). Bounded: each
/// wait is short and everything stops with the relay.
class ResettingRelay {
public:
    explicit ResettingRelay(int targetPort);
    ~ResettingRelay();
    ResettingRelay(ResettingRelay const&) = delete;
    ResettingRelay& operator=(ResettingRelay const&) = delete;

    /// How the client's side is cut: a reset (a linger of zero) or a plain end of stream.
    enum class Cut { reset, close };

    int port() const { return port_; }
    /// The first bytes from the server that arrive while `when` holds are dropped and the client's
    /// connection is cut instead: the server has acted, its answer never arrives. Once.
    void cutInsteadOfReplyWhen(std::function<bool()> when, Cut cut = Cut::reset);
    /// Resets the client's side of every connection open now, and returns once they are (two
    /// seconds at most).
    void resetOpenConnections();
    /// Connections the relay has accepted.
    int connections() const { return accepted_; }
    /// Connections cut so far.
    int cuts() const { return cuts_; }

private:
    void acceptLoop();
    void pump(int client, int server);
    /// Whether the server's bytes now due are to be cut, and how.
    std::optional<Cut> takeReplyCut();

    int target_;
    int port_ = 0;
    int listening_ = -1;
    std::atomic<bool> stopping_ { false };
    std::atomic<int> accepted_ { 0 };
    std::atomic<int> cuts_ { 0 };
    std::atomic<int> resetGeneration_ { 0 };
    std::atomic<int> open_ { 0 };
    std::mutex mutex_;
    std::function<bool()> replyCut_;
    Cut cut_ = Cut::reset;
    std::vector<std::thread> pumps_;
    std::thread acceptor_;
};

}
