// LoopbackServer.h - the presenter's HTTP server: idle and half-sent connections cannot starve it.
#pragma once

#include "tools/httpstream/HttpHeaders.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace presenter {

/// A request as the presenter routes it: the path and query decoded, header names matched
/// without regard to case.
struct HttpRequest {
    std::string method;
    std::string path;
    std::string version;
    std::multimap<std::string, std::string> params;
    httpstream::HttpHeaders headers;
    std::string body;

    bool hasHeader(std::string_view name) const { return headers.contains(name); }
    /// The first value of the header; empty when there is none.
    std::string header(std::string_view name) const { return headers.value(name); }
    bool hasParam(std::string const& name) const { return params.count(name) > 0; }
    std::string param(std::string const& name) const;
};

struct HttpResponse {
    int status = 200;
    httpstream::HttpHeaders headers;
    std::string body;

    void setHeader(std::string name, std::string value) { headers.set(std::move(name), std::move(value)); }
    void setContent(std::string content, std::string contentType);
};

/// Reads one request head (request line and header lines, without the blank line that ends
/// them) into `request`; false when it is not one. Exposed for the tests.
bool parseRequestHead(std::string_view head, HttpRequest& request);

/// How long the presenter's server waits for each part of an exchange, and how much it holds.
struct ServerLimits {
    /// A request's head, from its first byte.
    std::chrono::milliseconds head { 2000 };
    /// Its body, from the end of the head.
    std::chrono::milliseconds body { 10000 };
    /// The first byte of a request, from the connect or the last reply.
    std::chrono::milliseconds keepAlive { 5000 };
    /// A whole request waiting for a free thread; then the whole reply, once the handler made it.
    std::chrono::milliseconds reply { 30000 };
    /// Each wait for the client to take more of a reply.
    std::chrono::milliseconds write { 5000 };
    /// How long a connection waiting for a request is kept from being closed for a new one: from
    /// its connect (its request is on its way), and from its last reply (a client reuses a kept
    /// connection soon after, or lets it go: ours send a request that is not safe to repeat only
    /// on one idle for less than about a second).
    std::chrono::milliseconds spareNew { 500 };
    std::chrono::milliseconds spareKept { 2000 };
    size_t connections = 256;
    size_t threads = 64;
};

/// The presenter's HTTP/1.1 server on 127.0.0.1, so built that idle, slow and half-sent
/// connections cannot starve it:
///
/// - one thread (the one that calls `listen`) polls every connection that waits for bytes, and
///   holds each whole request until a thread of the pool is free for it; every connection it
///   holds closes at the deadline of what it waits for (`ServerLimits`), whatever came before.
///   A connection holds no worker while it waits;
/// - each whole request goes to a thread of an elastic pool (up to `threads`), so that long
///   polls do not queue the requests behind them;
/// - a body is held as its bytes arrive, and one larger than any route takes is refused before
///   it is read;
/// - at most `connections` are held. For a new one, the one that has waited longest for a
///   request is closed, if it is past its spare time; a connection that has started a request,
///   or is being answered, is never closed for another. When none may go, the new connection
///   gets 503 at once.
///
/// Our own rather than a library's: the presenter serves the first screen as soon as the
/// program starts, and an HTTP library brings TLS and compression it never uses, whose set-up
/// at load cost several milliseconds of every start.
class LoopbackServer final {
public:
    using Handler = std::function<void(HttpRequest const&, HttpResponse&)>;
    using Limits = ServerLimits;

    static constexpr size_t maximumHead = 16 * 1024;
    /// An action is a few KB; a picked picture, in Base64, the most any route takes.
    static constexpr size_t maximumBody = 1024 * 1024;
    static constexpr int requestsPerConnection = 100;

    explicit LoopbackServer(Handler handler, Limits limits = {});
    ~LoopbackServer();
    LoopbackServer(LoopbackServer const&) = delete;
    LoopbackServer& operator=(LoopbackServer const&) = delete;

    /// Listens on 127.0.0.1:`port` (0: any free port); the port bound, or 0 when it could not.
    int bind(int port);
    /// Accepts connections until `stop`.
    void listen();
    /// Ends `listen` and every connection, once each finishes the request it serves. Call it
    /// before ending the thread that listens.
    void stop();

    /// A connection and the request it gathers (defined beside the server's code).
    struct Link;

private:
    class Pool;
    class Waits;

    /// On a worker: answers the whole request `link` holds, then gives the link back to the
    /// poll loop or closes it.
    void serve(std::unique_ptr<Link> link);
    /// From a worker: a kept-alive connection goes back to the poll loop.
    void giveBack(std::unique_ptr<Link> link);
    void wake() const;

    Handler handler_;
    Limits limits_;
    int listening_ = -1;
    int wakeFd_ = -1;
    std::atomic<bool> stopping_ { false };
    std::unique_ptr<Pool> pool_;
    std::unique_ptr<Waits> waits_;
};

}
