// CreateUserModel.h - the server's answer to the folio check of an existing investor.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field is read from the reply's data when it has the field's kind (text, or a Boolean
/// for "verified"); otherwise it stays empty. `dateOfBirth` is "dob", `panNumber` "pan" and
/// `registrationId` "id".
struct CreateUserModel {
    std::optional<std::string> contactNumber;
    std::optional<std::string> dateOfBirth;
    std::optional<std::string> emailId;
    std::optional<bool> verifiedFlag;
    std::optional<std::string> panHolderName;
    std::optional<std::string> panNumber;
    std::optional<std::string> registrationId;

    /// Always a model, whatever the dictionary holds.
    static CreateUserModel fromDict(Dict const& dictValues);

    bool operator==(CreateUserModel const&) const = default;
};

}
