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

/// The presenter's HTTP/1.1 server on 127.0.0.1, so built that idle, slow and half-sent
/// connections cannot starve it:
///
/// - one thread (the one that calls `listen`) polls every connection that waits for bytes: a
///   request's head must arrive whole within `headDeadline` of its first byte, its body within
///   `bodyDeadline`, and the next request on a kept-alive connection must start within
///   `keepAliveWait`. A connection holds no worker while it waits;
/// - each whole request goes to a thread of an elastic pool (up to `maximumThreads`), so that
///   long polls do not queue the requests behind them;
/// - a body is held as its bytes arrive, and one larger than any route takes is refused before
///   it is read; at most `maximumConnections` are held, the oldest idle one closed for a new one.
///
/// Our own rather than a library's: the presenter serves the first screen as soon as the
/// program starts, and an HTTP library brings TLS and compression it never uses, whose set-up
/// at load cost several milliseconds of every start.
class LoopbackServer final {
public:
    using Handler = std::function<void(HttpRequest const&, HttpResponse&)>;

    static constexpr auto headDeadline = std::chrono::seconds(2);
    static constexpr auto bodyDeadline = std::chrono::seconds(10);
    static constexpr auto keepAliveWait = std::chrono::seconds(5);
    /// Each wait for the client to take more of a reply, and the whole reply.
    static constexpr auto writeTimeout = std::chrono::seconds(5);
    static constexpr auto replyDeadline = std::chrono::seconds(30);
    static constexpr size_t maximumThreads = 64;
    static constexpr size_t maximumConnections = 256;
    static constexpr size_t maximumHead = 16 * 1024;
    /// An action is a few KB; a picked picture, in Base64, the most any route takes.
    static constexpr size_t maximumBody = 1024 * 1024;
    static constexpr int requestsPerConnection = 100;

    explicit LoopbackServer(Handler handler);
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
    int listening_ = -1;
    int wakeFd_ = -1;
    std::atomic<bool> stopping_ { false };
    std::unique_ptr<Pool> pool_;
    std::unique_ptr<Waits> waits_;
};

}
