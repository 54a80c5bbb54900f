/*
 * Copies the optional values of the basic information into plain display values once, at
 * construction; a later change of the model does not reach them.
 */
#include "app/Modules/Profile/ViewModel/BasicInfoViewModel.h"

#include "app/Modules/Profile/Model/ProfileModel.h"

namespace plenwick {

// An absent KYC flag counts as not verified.
BasicInfoViewModel::BasicInfoViewModel(ProfileBasicInfoModel const& modelObj)
    : addressType(modelObj.addressType.value_or(""))
    , dob(modelObj.dob.value_or("--/---/----"))
    , kycStatus("(" + modelObj.kycStatus.value_or("") + ")")
    , kycVerified(modelObj.kycVerified.value_or(false))
    , mobileNo(modelObj.mobileNo.value_or(""))
    , name(modelObj.name.value_or(""))
    , panNumber(modelObj.panNumber.value_or(""))
    , permanentAddress(modelObj.permanentAddress.value_or(""))
    , taxStatus(modelObj.taxStatus.value_or(""))
{
}

}
