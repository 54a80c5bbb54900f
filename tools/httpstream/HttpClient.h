// HttpClient.h - a small blocking HTTP/1.1 client over a socket, plain or TLS.
#pragma once

#include "tools/httpstream/HttpHeaders.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ssl_ctx_st;

namespace httpstream {

struct HttpRequest {
    std::string method = "GET";
    /// "http://" or "https://", a host name or address ("[::1]" for IPv6), a port, the path
    /// and query.
    std::string url;
    /// Sent as given, with a Host (unless given), Content-Length and Connection: close.
    HttpHeaders headers;
    std::string body;
    /// Bounds the connection's setting up: address lookup aside, the TCP connect and TLS handshake.
    std::chrono::milliseconds connectTimeout { 10'000 };
    /// Bounds each silence after that: a read or write that waits longer fails the request.
    std::chrono::milliseconds readTimeout { 30'000 };

    /// TLS: whether the server's certificate chain and name are checked.
    bool verifyCertificate = true;
    /// TLS: sets the trust on the new context (its X509_STORE, say); without it the system's
    /// default trust.
    std::function<void(ssl_ctx_st*)> configureTrust;

    /// Called with the final head; false ends the request.
    std::function<bool(int status, HttpHeaders const& headers)> onHead;
    /// Called with each piece of the body as it comes, which is then not collected; false ends
    /// the request.
    std::function<bool(std::string_view data)> onData;
    /// The most of a body collected (without `onData`): a longer one fails the request.
    size_t maximumBody = 16 * 1024 * 1024;
};

struct HttpResponse {
    int status = 0;
    HttpHeaders headers;
    /// The whole body, unless the request had `onData`.
    std::string body;
};

/// One request per connection, on the calling thread. Whatever the server sends is checked:
/// a head above 64 KB, a malformed status line, header or chunk size fails the request.
class HttpClient {
public:
    /// The response; nothing when the request failed, timed out, was stopped or a callback
    /// ended it.
    std::optional<HttpResponse> send(HttpRequest const& request);

    /// From any thread: ends the request under way at once, and fails every later one.
    void stop();

private:
    friend class Connection;

    // The socket under way, kept under the mutex so that stop() never shuts down a number
    // already closed and given to another file.
    bool adopt(int fd);
    void release();
    bool stopped() const { return stopped_.load(); }

    std::mutex mutex_;
    int fd_ = -1;
    std::atomic<bool> stopped_ { false };
};

}
