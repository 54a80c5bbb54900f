// Error.h - why an exchange produced no acceptable reply.
#pragma once

#include <string>
#include <string_view>

namespace net {

/// The failure of an exchange. The message is for diagnostics only: it names no header, body
/// or credential, and the app never shows it.
struct Error {
    enum class Kind {
        /// No data for longer than the request time-out, or the whole exchange took longer than
        /// the resource time-out.
        TimedOut,
        /// The caller cancelled the exchange, or the session was cancelled.
        Cancelled,
        /// The server is not trusted: a chain or host name that does not verify, or a pinned
        /// certificate the server did not present.
        ServerTrustFailed,
        /// The host could not be resolved or reached, or the connection was cut before it was
        /// secured (a reset or end of stream during the handshake). For a request not safe to
        /// repeat, only while no server has had it: one answered with a redirect that then cannot
        /// connect is `OutcomeUnknown`.
        CannotConnect,
        /// A reply came, but its status is outside what the request accepts.
        UnacceptableStatus,
        /// The session no longer takes requests.
        SessionInvalidated,
        /// A request that is not safe to repeat may have reached the server, and the connection
        /// ended before its answer (or the server answered it with a redirect, and following that
        /// failed): it may have taken effect. It is not sent again.
        OutcomeUnknown,
        /// A redirect to another scheme, host or port was refused before anything went there: the
        /// server asked replied with the redirect alone.
        RedirectRefused,
        Other,
    };

    Kind kind = Kind::Other;
    std::string message;

    bool operator==(Error const& other) const = default;
};

/// A stable name for a kind ("timedOut"), for logs and test output.
std::string_view name(Error::Kind kind);

}
