/*
 * Builds requests from their pieces and reports the size of the body that will be sent.
 */
#include "platform/net/Request.h"

#include "platform/net/TemporaryFile.h"

namespace net {

Request Request::make(std::string method, std::string url, Dict const* parameters, ParameterEncoding encoding,
                      Headers headers)
{
    Request request;
    request.method = std::move(method);
    request.url = std::move(url);
    request.headers = std::move(headers);
    // Comes last because the encoding reads the method, extends the URL and respects a
    // Content-Type among the headers.
    if (parameters)
        encodeParameters(request, *parameters, encoding);
    return request;
}

Request Request::get(std::string url, Headers headers)
{
    Request request;
    request.url = std::move(url);
    request.headers = std::move(headers);
    return request;
}

uint64_t Request::bodyLength() const
{
    // A body file takes precedence even when body holds text.
    return bodyFile ? bodyFile->size() : body.size();
}

}
