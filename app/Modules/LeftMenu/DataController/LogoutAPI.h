// LogoutAPI.h - the server logout request.
#pragma once

#include "app/Helper/Reply.h"
#include "platform/rx/Observable.h"

#include <map>
#include <string>

namespace plenwick {

/// A logout request's outcome: success flag and the server's message.
using LogoutReply = StatusReply;

class LogoutAPI {
public:
    virtual ~LogoutAPI();
    /// Sends the logout with the stored token; one reply, never an error.
    virtual rx::Observable<LogoutReply> logout(std::map<std::string, std::string> const& parameters) = 0;
};

}
