// ResettingRelay.h - a loopback TCP relay in front of a server that can cut a connection the way a
// network does: a reset of the client's side, before the server's reply or while it idles.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace test {

/// Listens on a loopback port the system picks and passes every connection's bytes both ways to
/// `targetPort` on loopback (TLS included: it reads nothing of what it carries but, when asked,
/// the length of a TLS record). Bounded: each wait is short and everything stops with the relay.
class ResettingRelay {
public:
    explicit ResettingRelay(int targetPort);
    ~ResettingRelay();
    ResettingRelay(ResettingRelay const&) = delete;
    ResettingRelay& operator=(ResettingRelay const&) = delete;

    /// How the client's side is cut: a reset (a linger of zero) or a plain end of stream.
    enum class Cut { reset, close };

    /// For `passing`: the server's first TLS record, read by its length. Over the stand-in server
    /// that is a reply's status line and headers, which it writes apart from the body.
    static constexpr size_t firstRecord = ~size_t(0);

    int port() const { return port_; }
    /// The server's bytes that arrive while `when` holds, on a connection whose client wrote
    /// after this call, are cut short: the first `passing` of them reach the client, then its
    /// connection is cut (by default at once: the server has acted, its answer never arrives; or
    /// within a TLS handshake). Once. A reply to a request sent before, on another connection,
    /// passes whole: the cut is for the request the test is about to send.
    void cutReplyWhen(std::function<bool()> when, Cut cut = Cut::reset, size_t passing = 0);
    /// Resets the client's side of every connection open now, and returns once they are (two
    /// seconds at most).
    void resetOpenConnections();
    /// From now on the relay closes idle connections as a server does at its keep-alive: one whose
    /// last bytes were the server's and that stays silent for `idle` is read no more, then closed
    /// after `closing` (a slow close, so that a request meets it every time rather than by
    /// chance). What the client writes meanwhile is never read, and the close resets it. It takes
    /// the server's bytes after a request for its reply: a server that writes unasked after the
    /// handshake (session tickets) would have busy connections closed.
    void closeIdleConnections(std::chrono::milliseconds idle, std::chrono::milliseconds closing);
    /// From now on the client's bytes reach the server at `bytesPerSecond` at most, in steps of
    /// 20 ms, as over a slow link (0: at once).
    void limitUploadRate(std::size_t bytesPerSecond) { uploadRate_ = bytesPerSecond; }
    /// Whether no bytes went either way for `quiet`: the requests sent so far are answered.
    bool quietFor(std::chrono::milliseconds quiet) const
    {
        return std::chrono::steady_clock::now() - std::chrono::steady_clock::time_point(lastTraffic_.load()) >= quiet;
    }
    /// Connections closed for idling.
    int idleCloses() const { return idleCloses_; }
    /// Connections the relay has accepted.
    int connections() const { return accepted_; }
    /// Connections cut so far.
    int cuts() const { return cuts_; }

private:
    void acceptLoop();
    void pump(int client, int server);
    struct ReplyCut {
        Cut cut;
        size_t passing;
    };
    /// Whether the server's bytes now due are to be cut, and how, on a connection whose client
    /// last wrote in arming `spokeIn`.
    std::optional<ReplyCut> takeReplyCut(std::uint64_t spokeIn);

    int target_;
    int port_ = 0;
    int listening_ = -1;
    std::atomic<bool> stopping_ { false };
    std::atomic<int> accepted_ { 0 };
    std::atomic<int> cuts_ { 0 };
    std::atomic<int> resetGeneration_ { 0 };
    std::atomic<int> open_ { 0 };
    std::atomic<std::chrono::milliseconds> idleLimit_ { std::chrono::milliseconds::zero() };
    std::atomic<std::chrono::milliseconds> idleClosing_ { std::chrono::milliseconds::zero() };
    std::atomic<int> idleCloses_ { 0 };
    std::atomic<std::size_t> uploadRate_ { 0 };
    std::atomic<std::chrono::steady_clock::duration> lastTraffic_ { std::chrono::steady_clock::now().time_since_epoch() };
    std::mutex mutex_;
    std::function<bool()> replyCut_;
    std::atomic<std::uint64_t> armings_ { 0 }; // calls of cutReplyWhen so far
    ReplyCut cut_ { Cut::reset, 0 };
    std::vector<std::thread> pumps_;
    std::thread acceptor_;
};

}
