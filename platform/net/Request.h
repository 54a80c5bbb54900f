// Request.h - one HTTP request as it goes on the wire.
#pragma once

#include "platform/json/DictFwd.h"
#include "platform/net/Headers.h"
#include "platform/net/ParameterEncoding.h"

#include <functional>
#include <memory>
#include <string>

namespace net {

class TemporaryFile;
struct Response;

/// Reads a reply into a value off the main thread; see `Request::readBody`.
using BodyReader = std::function<std::shared_ptr<void>(Response const& response)>;

/// A request: method, URL, headers and body, with the parameters already encoded into the URL or
/// the body. Copies are cheap enough to keep one per attempt.
struct Request {
    std::string method = "GET";
    std::string url;
    Headers headers;
    std::string body;
    /// When set, the body is streamed from this file instead of `body` (large uploads); the file
    /// is removed once the last copy of the request is gone.
    std::shared_ptr<TemporaryFile const> bodyFile;
    /// Seconds without any data before the exchange fails as timed out; 0: the session's.
    double timeout = 0;
    /// Goes out on a connection of its own, never on one an earlier exchange kept open (a repeat
    /// after a connection was cut, which may have left others to the same host dead as well).
    bool freshConnection = false;
    /// Runs on the transport's worker with each reply that came with a status (not after a
    /// transport error), before the completion is posted; its value reaches the completion as
    /// `Response::parsed`, so that the main thread never parses a large body. It must touch
    /// nothing but its argument.
    BodyReader readBody;

    /// A request with `parameters` (none when null) encoded as `encoding` says.
    static Request make(std::string method, std::string url, Dict const* parameters, ParameterEncoding encoding,
                        Headers headers = {});
    /// A plain GET.
    static Request get(std::string url, Headers headers = {});

    /// The body's length in bytes, from the file when it streams from one.
    uint64_t bodyLength() const;
};

}
