// RegistrationModel.h - the server's answer to a KYC check of a new investor.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field is read from the reply's data when it has the field's kind (text, or a Boolean
/// for the flag); otherwise it stays empty. `registrationId` is the data's "id".
struct RegistrationModel {
    std::optional<std::string> contactNumber;
    std::optional<std::string> emailId;
    std::optional<bool> kycVerifiedFlag;
    std::optional<std::string> panHolderName;
    std::optional<std::string> registrationType;
    std::optional<std::string> message;
    std::optional<std::string> registrationId;

    /// Always a model, whatever the dictionary holds.
    static RegistrationModel fromDict(Dict const& dictValues);

    bool operator==(RegistrationModel const&) const = default;
};

}
