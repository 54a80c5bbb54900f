// HttpFront.h - httplib's server with our own connection handling (private to the server).
#pragma once

#include <httplib.h>

#include <openssl/ssl.h>

#include <chrono>
#include <string>

namespace server {

/// Runs httplib's request handling over connections it sets up itself, for two things
/// httplib 0.11 lacks: TLS with our own context, and GET requests that carry a body. httplib
/// reads no body for a GET, which would lose the parameters and leave the body's bytes to be
/// read as the next request; so such a request reaches httplib as a POST with the header
/// "X-Original-Method: GET", and the server's request conversion turns it back.
class HttpFront final : public httplib::Server {
public:
    /// Plain HTTP.
    HttpFront();
    /// HTTPS with the key and certificate in these PEM files; `isValid()` tells whether they loaded.
    HttpFront(std::string const& certificatePemPath, std::string const& keyPemPath);
    ~HttpFront() override;

    bool isValid() const { return !wantsTls_ || tls_ != nullptr; }
    /// How long a kept connection may wait for its next request before it is closed.
    void setIdleTimeout(std::chrono::milliseconds idle) { idleTimeout_ = idle; }

    static constexpr char const* originalMethodHeader = "X-Original-Method";

private:
    bool process_and_close_socket(socket_t sock) override;

    std::chrono::milliseconds idleTimeout_ { 2000 };
    bool wantsTls_ = false;
    SSL_CTX* tls_ = nullptr;
};

}
