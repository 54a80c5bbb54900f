// HttpFront.h - httplib's server with our own connection handling (private to the server).
#pragma once

#include <httplib.h>

#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace server {

/// How long each phase of a connection may take. A phase of bounded size (the TLS handshake,
/// counted from the accept; a connection's request heads, all of them together) has `phase`. A
/// body has `phase` for as long as each phase-long stretch moves `minimumRate` bytes a second; a
/// reply, as long as what the peer took since it began averages `minimumRate` (the phase a grace
/// at the start) and its last step lies at most two phases back. A transfer at a fair rate ends
/// when it is done, a stalled one or one slower than the rate is cut.
struct Deadlines {
    std::chrono::milliseconds phase { 5000 };
    std::size_t minimumRate = 1024;
    /// How long a kept connection may wait for its next request (a new one: `phase`).
    std::chrono::milliseconds idle { 2000 };
};

/// Runs httplib's request handling over connections it sets up itself, for what httplib 0.11
/// lacks: TLS with our own context; GET requests that carry a body (httplib reads no body for a
/// GET, which would lose the parameters and leave the body's bytes to be read as the next
/// request, so such a request reaches httplib as a POST with the header "X-Original-Method:
/// GET", and the server's request conversion turns it back); and deadlines that follow progress.
/// A connection waits for its handshake and each request head on one poll loop, and takes a
/// worker only once a whole head is here; event streams run on threads of their own.
/// A reply's deadline follows what the peer takes, and its worker stays with it until the kernel
/// has sent it all, so that a reader at the least rate gets the whole of it.
class HttpFront final : public httplib::Server {
public:
    /// Plain HTTP.
    HttpFront();
    /// HTTPS with the key and certificate in these PEM files; `isValid()` tells whether they loaded.
    HttpFront(std::string const& certificatePemPath, std::string const& keyPemPath);
    ~HttpFront() override;

    bool isValid() const { return !wantsTls_ || tls_ != nullptr; }
    void setDeadlines(Deadlines deadlines) { deadlines_ = deadlines; }
    /// Threads that read bodies, run handlers and write replies.
    void setWorkers(std::size_t count) { workerCount_ = count; }
    /// GET requests for `path` last (event streams): each has a thread of its own, at most
    /// `maximum` at once; one more cuts the oldest and takes its thread, so a new client is never
    /// shut out. A stream is cut at once when its peer hangs up; `onCut` then wakes whatever its
    /// handler waits on, so that its thread ends (see `streamCut`).
    void setStreamPath(std::string path, std::size_t maximum, std::function<void()> onCut);
    /// Runs before each stream thread is made (tests throw std::system_error to act out a system
    /// out of threads, which is answered 503).
    void setThreadStartCheck(std::function<void()> check) { threadStartCheck_ = std::move(check); }

    /// Whether the request the calling thread serves lost its body to a deadline (its reply is
    /// then a 408).
    static bool requestTimedOut();
    /// Whether the event stream the calling thread serves was cut (its peer left, or a newer
    /// stream took its thread): its handler stops waiting and ends.
    static bool streamCut();

    static constexpr char const* originalMethodHeader = "X-Original-Method";

    struct Connection;

private:
    class Loop;
    class Streams;

    bool process_and_close_socket(socket_t sock) override;
    void serve(std::unique_ptr<Connection> connection, std::atomic<bool> const* cut);
    void serveStream(std::unique_ptr<Connection> connection, std::shared_ptr<std::atomic<bool>> cut);
    void dispatch(std::unique_ptr<Connection> connection);
    void closeAll();

    Deadlines deadlines_;
    std::size_t workerCount_ = 64;
    std::string streamPath_;
    std::size_t maxStreams_ = 64;
    std::function<void()> onStreamCut_;
    std::function<void()> threadStartCheck_;
    bool wantsTls_ = false;
    SSL_CTX* tls_ = nullptr;
    std::unique_ptr<Loop> loop_;
    std::unique_ptr<Streams> streams_;
    std::unique_ptr<httplib::ThreadPool> workers_;
};

}
