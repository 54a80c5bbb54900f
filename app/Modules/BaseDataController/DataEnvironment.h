// DataEnvironment.h - what the request pipeline needs from the app around it.
#pragma once

#include <functional>
#include <memory>

namespace net {
class Session;
}

namespace plenwick {

/// What the request pipeline (`BaseDataController`) and the token refresher (`OAuthHandler`)
/// need from the app that hosts them: the pinned session, and someone to tell what the
/// connection says. The application delegate installs one when it is made; a test of data
/// controllers installs its own and needs no shell. A hook left empty does nothing.
struct DataEnvironment {
    /// The pinned session every request travels over; none: nothing is sent and the request
    /// fails with the generic text.
    std::function<std::shared_ptr<net::Session>()> session;
    /// The investor server answered a request with a 503: the service is unavailable.
    std::function<void()> serviceUnavailable;
    /// The token refresh met a 503: the service is unavailable, and the sign-in stays.
    std::function<void()> refreshUnavailable;
    /// The investor server answered with another status (401 aside): an outage, if any, is over.
    std::function<void()> serverAnswered;
    /// The connection to the investor server is not trusted.
    std::function<void()> untrustedConnection;
    /// The refresh token was refused: the sign-in is over. Not called for a session already
    /// discarded.
    std::function<void()> sessionRefused;
};

/// The environment in force: empty until one is installed. Main thread.
DataEnvironment const& dataEnvironment();

/// Makes `environment` the one in force and returns the one it replaces, so that a test can
/// put that back. Main thread.
DataEnvironment installDataEnvironment(DataEnvironment environment);

}
