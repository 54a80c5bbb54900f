// Envelope.cpp - envelope replies.
#include "server/Envelope.h"

namespace server {

Response envelope(bool status, std::string const& message, Dict const& data)
{
    Dict body { { "status", status }, { "message", message } };
    // Null alone drops the member: an empty object or array is still sent as "data".
    if (!data.is_null())
        body["data"] = data;
    return Response::json(200, body);
}

Response success(Dict const& data, std::string const& message)
{
    return envelope(true, message, data);
}

Response failure(std::string const& message)
{
    return envelope(false, message, nullptr);
}

Response failureWithStatus(int status, std::string const& message)
{
    // Built here because envelope answers with 200 whatever the status flag; no "data" member is
    // put in.
    return Response::json(status, Dict { { "status", false }, { "message", message } });
}

}
