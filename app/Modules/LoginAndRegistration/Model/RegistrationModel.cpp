/*
 * Maps the KYC check's reply onto a model by independent lookups, so a reply with just a "message"
 * still delivers it.
 */
#include "app/Modules/LoginAndRegistration/Model/RegistrationModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

RegistrationModel RegistrationModel::fromDict(Dict const& dictValues)
{
    // Designated initializers must follow the struct's declaration order, so a new field takes the
    // same place in both.
    return {
        .contactNumber = dict::string(dictValues, "contactNumber"),
        .emailId = dict::string(dictValues, "emailId"),
        .kycVerifiedFlag = dict::boolean(dictValues, "kycVerifiedFlag"),
        .panHolderName = dict::string(dictValues, "panHolderName"),
        .registrationType = dict::string(dictValues, "registrationType"),
        .message = dict::string(dictValues, "message"),
        .registrationId = dict::string(dictValues, "id"),
    };
}

}
