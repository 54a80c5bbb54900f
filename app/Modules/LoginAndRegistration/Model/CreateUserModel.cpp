/*
 * Turns the folio check's reply into a model by independent lookups, so one missing or mistyped
 * key costs its own field and no other.
 */
#include "app/Modules/LoginAndRegistration/Model/CreateUserModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

CreateUserModel CreateUserModel::fromDict(Dict const& dictValues)
{
    // Designated initializers must follow the struct's declaration order.
    return {
        .contactNumber = dict::string(dictValues, "contactNumber"),
        .dateOfBirth = dict::string(dictValues, "dob"),
        .emailId = dict::string(dictValues, "emailId"),
        .verifiedFlag = dict::boolean(dictValues, "verified"),
        .panHolderName = dict::string(dictValues, "panHolderName"),
        .panNumber = dict::string(dictValues, "pan"),
        .registrationId = dict::string(dictValues, "id"),
    };
}

}
