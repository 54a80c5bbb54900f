/*
 * Flattens a folio check's optional values into plain ones, so later code reads them without
 * testing for presence; afterwards an absent text and an empty one look the same.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/CreateUserViewModel.h"

#include "app/Modules/LoginAndRegistration/Model/CreateUserModel.h"

namespace plenwick {

CreateUserViewModel::CreateUserViewModel(CreateUserModel const& modelObj)
    : contactNumber(modelObj.contactNumber.value_or(""))
    , dateOfBirth(modelObj.dateOfBirth.value_or(""))
    , emailId(modelObj.emailId.value_or(""))
    , verifiedFlag(modelObj.verifiedFlag.value_or(false))
    , panHolderName(modelObj.panHolderName.value_or(""))
    , panNumber(modelObj.panNumber.value_or(""))
    , registrationId(modelObj.registrationId.value_or(""))
{
}

}
