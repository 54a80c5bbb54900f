// RegistrationViewModel.h - a KYC reply as the registration steps hand it on.
#pragma once

#include "app/Helper/Enums/RegistrationType.h"

#include <string>

namespace plenwick {

struct RegistrationModel;

/// The KYC reply with every absent text empty and an absent flag false. A registration type
/// the app does not know counts as `none`, like an absent one.
struct RegistrationViewModel {
    std::string contactNumber;
    std::string emailId;
    bool kycVerifiedFlag = false;
    std::string panHolderName;
    std::string message;
    RegistrationType registrationType = RegistrationType::none;
    std::string registrationId;

    RegistrationViewModel() = default;
    explicit RegistrationViewModel(RegistrationModel const& modelObj);

    bool operator==(RegistrationViewModel const&) const = default;
};

}
