// InvestorProfileModel.h - the signed-in investor's profile, as the profile reply gives it.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Every field is read from the reply key of the same name; a missing key, or a value of
/// another kind (text for the names, PAN, type and token; a Boolean for the two flags),
/// leaves it empty.
struct InvestorProfileModel {
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::string> middleName;
    std::optional<std::string> panNumber;
    std::optional<std::string> userName;
    /// The first sign-in of this user ID.
    std::optional<bool> firstTimeLogin;
    /// "NEW", "EXISTING" or empty.
    std::optional<std::string> investorType;
    /// Whether a new folio may be created.
    std::optional<bool> folioCreationEnabled;
    std::optional<std::string> handshakeToken;

    /// Always a model, whatever the dictionary holds.
    static std::optional<InvestorProfileModel> fromDict(Dict const& dictValues);

    bool operator==(InvestorProfileModel const&) const = default;
};

}
