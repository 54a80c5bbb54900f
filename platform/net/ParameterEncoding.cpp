/*
 * Puts parameters into a request's URL or body, depending on the encoding and, for URL encoding,
 * on the method. The method and URL must therefore be set before the call.
 */
#include "platform/net/ParameterEncoding.h"

#include "platform/json/Dict.h"
#include "platform/net/Request.h"
#include "platform/net/URLEncoding.h"

namespace net {

static bool sendsParametersInQuery(std::string const& method)
{
    return method == "GET" || method == "HEAD" || method == "DELETE";
}

void encodeParameters(Request& request, Dict const& parameters, ParameterEncoding encoding)
{
    switch (encoding) {
    case ParameterEncoding::URL:
        if (sendsParametersInQuery(request.method)) {
            request.url = appendingQuery(request.url, formEncode(parameters));
            return;
        }
        // Checked first because set would replace the caller's own type.
        if (!request.headers.contains("Content-Type"))
            request.headers.set("Content-Type", "application/x-www-form-urlencoded; charset=utf-8");
        // Replaces a body the request already had; parameters are not merged into it.
        request.body = formEncode(parameters);
        return;
    case ParameterEncoding::JSON:
        if (!request.headers.contains("Content-Type"))
            request.headers.set("Content-Type", "application/json");
        // Text from the server or the investor may hold invalid UTF-8; never throw on it.
        request.body = parameters.dump(-1, ' ', false, Dict::error_handler_t::replace);
        return;
    }
}

}
