// CreateUserViewModel.h - a folio check's reply as the existing investor's screens hand it on.
#pragma once

#include <string>

namespace plenwick {

struct CreateUserModel;

/// The folio reply with every absent text empty and an absent flag false.
struct CreateUserViewModel {
    std::string contactNumber;
    std::string dateOfBirth;
    std::string emailId;
    bool verifiedFlag = false;
    std::string panHolderName;
    std::string panNumber;
    std::string registrationId;

    CreateUserViewModel() = default;
    explicit CreateUserViewModel(CreateUserModel const& modelObj);

    bool operator==(CreateUserViewModel const&) const = default;
};

}
