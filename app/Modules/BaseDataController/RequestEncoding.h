// RequestEncoding.h - how a request's parameters travel.
#pragma once

namespace plenwick {

enum class RequestEncoding {
    /// A query string for "GET" and "DELETE", a form body for the other methods.
    URLEncoding,
    /// The parameters as a JSON object in the body.
    JSONEncoding,
};

}
