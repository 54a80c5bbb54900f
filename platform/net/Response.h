// Response.h - what came back from one exchange.
#pragma once

#include "platform/net/Error.h"
#include "platform/net/Headers.h"

#include <memory>
#include <optional>
#include <string>

namespace net {

/// The reply to a request, or the reason there is none. A reply refused by the request's
/// status validation keeps its status, headers and body, and carries an UnacceptableStatus error.
struct Response {
    /// The HTTP status; 0 when no reply arrived.
    int status = 0;
    Headers headers;
    std::string body;
    /// The URL the reply came from, after redirects.
    std::string url;
    std::optional<Error> error;
    /// What the request's `readBody` made of the reply on the transport's worker; null
    /// without a reader or when no reply came.
    std::shared_ptr<void> parsed;

    /// Whether a reply with a status arrived (whatever the status).
    bool hasResponse() const { return status != 0; }
    bool isFailure() const { return error.has_value(); }

    static Response failure(Error::Kind kind, std::string message = {});
};

}
