/*
 * Builds a response that carries just an error, with status 0.
 */
#include "platform/net/Response.h"

namespace net {

Response Response::failure(Error::Kind kind, std::string message)
{
    Response response;
    response.error = Error { kind, std::move(message) };
    return response;
}

}
