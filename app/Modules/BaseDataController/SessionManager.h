// SessionManager.h - the app's pinned HTTP session and what it needs kept alive.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace net {
class Session;
class TemporaryFile;
class Transport;
struct Configuration;
}

namespace store {
class Bundle;
}

namespace plenwick {

class OAuthHandler;

/// Makes the transport of a new session; tests give a fake. Empty: libcurl.
using TransportFactory = std::function<std::shared_ptr<net::Transport>(net::Configuration const&)>;

/// The pinned session every data, token and upload request travels over: ephemeral, 45 s
/// request and 90 s resource time-outs, the client's default headers with a "User-Agent" of
/// the deployment's prefix and the short version, a new `OAuthHandler` as retry hook and
/// adapter, and the investor host ("HostURI", exactly as configured) pinned to the certificate
/// named by "CertificateName" (a DER file "<name>.cer" among the bundle's resources). The pinned
/// certificate is also trusted as an anchor of the chain check, so that a self-signed demo
/// server passes it; the server must still present exactly that certificate. Without the host
/// or the name the session works unpinned with the default trust. With both but no readable
/// certificate the session fails closed: every request is a server-trust failure, and the log
/// says so once, when the session is made.
class SessionManager {
public:
    static std::shared_ptr<SessionManager> make(store::Bundle const& bundle, TransportFactory const& transportFactory);
    ~SessionManager();

    std::shared_ptr<net::Session> const& session() const { return session_; }
    std::shared_ptr<OAuthHandler> const& oAuthHandler() const { return oAuthHandler_; }
    bool isPinned() const { return isPinned_; }

    /// Lets running requests finish and refuses new ones.
    void finishTasksAndInvalidate();

private:
    SessionManager() = default;

    std::shared_ptr<net::Session> session_;
    std::shared_ptr<OAuthHandler> oAuthHandler_;
    std::shared_ptr<net::TemporaryFile> trustAnchor_; // read by the transport at each new connection
    bool isPinned_ = false;
};

}
