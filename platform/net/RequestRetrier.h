// RequestRetrier.h - decides whether a failed request is sent again.
#pragma once

#include <functional>

namespace net {

class Session;
struct Request;
struct Response;

/// The session's retry hook. Called for every failed request of the session: a transport error,
/// or a status the request's validation refused (never for a cancel). Calls come off the main
/// thread, one at a time, on the session's own serial thread.
class RequestRetrier {
public:
    /// Answers once, from any thread, now or later: send again (after `delaySeconds` on the main
    /// queue's clock) or let the failure reach the caller. A request never answered stays
    /// pending: its caller hears nothing until the session is cancelled.
    using Completion = std::function<void(bool retry, double delaySeconds)>;

    virtual ~RequestRetrier();
    /// `request` is the one sent (adapted); `response` holds the status or the error.
    virtual void retry(Request const& request, Response const& response, Session& session, Completion completion) = 0;
};

}
