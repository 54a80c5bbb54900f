/*
 * Flattens the optional fields of a KYC reply into plain values, so later registration steps need
 * no missing-value checks.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/RegistrationViewModel.h"

#include "app/Modules/LoginAndRegistration/Model/RegistrationModel.h"

namespace plenwick {

// The type goes through two fallbacks: absent text becomes "", and text that matches no raw value
// becomes none.
RegistrationViewModel::RegistrationViewModel(RegistrationModel const& modelObj)
    : contactNumber(modelObj.contactNumber.value_or(""))
    , emailId(modelObj.emailId.value_or(""))
    , kycVerifiedFlag(modelObj.kycVerifiedFlag.value_or(false))
    , panHolderName(modelObj.panHolderName.value_or(""))
    , message(modelObj.message.value_or(""))
    , registrationType(fromRawValue<RegistrationType>(modelObj.registrationType.value_or("")).value_or(RegistrationType::none))
    , registrationId(modelObj.registrationId.value_or(""))
{
}

}
