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

/// The presenter's HTTP/1.1 server on 127.0.0.1, with connection handling that a client that
/// connects and sends a request slowly, or half of one, holds a thread for a short while only:
///
/// - the request head must arrive whole within `headDeadline` of its first byte, the body
///   within `bodyDeadline`, and the next request on a kept-alive connection must start within
///   `keepAliveWait`;
/// - each connection is served on a thread of an elastic pool (up to `maximumThreads`), so
///   that long polls and slow clients do not queue the requests behind them.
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
    static constexpr auto writeTimeout = std::chrono::seconds(5);
    static constexpr size_t maximumThreads = 64;
    static constexpr size_t maximumHead = 16 * 1024;
    static constexpr size_t maximumBody = 64 * 1024 * 1024;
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

private:
    void serve(int fd);

    Handler handler_;
    int listening_ = -1;
    std::atomic<bool> stopping_ { false };
    class Pool;
    std::unique_ptr<Pool> pool_;
};

}
