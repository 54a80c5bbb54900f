// LoginResponseModel.h - the reply of the first sign-in step, the login-OTP and the PIN sign-in.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Read from the reply's "data"; a missing key, or a value that is not text, leaves its field
/// empty.
struct LoginResponseModel {
    /// A message for the investor ("message").
    std::optional<std::string> message;
    /// The server's handle of the pending second factor ("secretLink").
    std::optional<std::string> secretLink;
    /// The user name as the server knows it ("userName").
    std::optional<std::string> userId;

    /// Always a model, whatever the dictionary holds.
    static LoginResponseModel fromDict(Dict const& dictValues);

    bool operator==(LoginResponseModel const&) const = default;
};

}
