// ParameterEncoding.h - how a request's parameters travel.
#pragma once

#include "platform/json/DictFwd.h"

namespace net {

struct Request;

enum class ParameterEncoding {
    /// A percent-escaped query string for GET, HEAD and DELETE; a form body
    /// (application/x-www-form-urlencoded) for every other method.
    URL,
    /// The parameters as JSON in the body (application/json), whatever the method, GET included.
    JSON,
};

/// Applies `parameters` to `request` as `encoding` says. A Content-Type the request already has
/// is kept. URL encoding of a value that is no object adds nothing.
void encodeParameters(Request& request, Dict const& parameters, ParameterEncoding encoding);

}
