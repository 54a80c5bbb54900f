// Envelope.h - the data API's reply shape: {"status", "message", "data"}.
#pragma once

#include "platform/json/DictFwd.h"
#include "server/Router.h"

#include <string>

namespace server {

/// HTTP 200 with the envelope; "data" is left out when it is null.
Response envelope(bool status, std::string const& message, Dict const& data);
/// A successful envelope with data.
Response success(Dict const& data, std::string const& message = "Success");
/// A failed envelope (status false) with the server's message and no data.
Response failure(std::string const& message);
/// The same under another status than 200: a refusal such as 413 (no room) or 415.
Response failureWithStatus(int status, std::string const& message);

}
