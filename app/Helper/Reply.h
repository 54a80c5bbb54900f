// Reply.h - what every data controller's request yields.
#pragma once

#include "platform/rx/Observable.h"

#include <optional>
#include <string>

namespace plenwick {

/// Success flag, message, and the reply's payload when the request succeeded with one. Read it
/// as `auto const& [success, message, payload] = reply;`. A failure carries the pipeline's or
/// the server's message and no payload. Each data controller names its replies with aliases
/// (`using LoginReply = Reply<LoginResponseModel>`).
template<class T>
struct Reply {
    bool success = false;
    std::string message;
    std::optional<T> payload;

    bool operator==(Reply const&) const = default;
};

/// A reply that carries nothing but its status and message.
struct NoPayload {
    bool operator==(NoPayload const&) const = default;
};
using StatusReply = Reply<NoPayload>;

}

// The stream of a status reply, which most requests yield, is compiled once, in Reply.cpp.
PW_RX_OBSERVABLE_TYPE(extern, plenwick::StatusReply)
