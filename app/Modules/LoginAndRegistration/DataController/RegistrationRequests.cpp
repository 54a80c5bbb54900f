// The registration screens' requests of RegistrationDataController (the carousel and the PAN
// check live beside the class).
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/LoginAndRegistration/DataController/RegistrationDataController.h"

#include "app/Helper/Extension/UpperCased.h"
#include "app/Modules/BaseDataController/APIRequest.h"
#include "platform/json/Dict.h"

#include <algorithm>
#include <cctype>

namespace plenwick {

RegistrationAPI::~RegistrationAPI() = default;

// Only the PAN is normalised: "abcde1234f" goes out as "ABCDE1234F", while dob is sent exactly as
// given, so the caller must already have it in the form the server expects.
rx::Observable<KYCReply> RegistrationDataController::verifyKYC(std::string const& pan, std::string const& dob)
{
    return baseDataController().request<RegistrationModel>(
        { .endPoint = EndPointUrl::verifyKYC, .parameters = Dict { { "panNumber", upperCased(pan) }, { "dob", dob } } },
        readModel<RegistrationModel>);
}

// The user ID is passed as a segment apart from the end point so that it can be encoded; joined on
// by hand, a "/" in it would start a new segment. The request below does not call this method but
// names the same end point and segment itself, so a change to one has to be made in both.
std::string RegistrationDataController::userIdAvailabilityURL(std::string const& userId) const
{
    return baseDataController().url(EndPointUrl::checkUseridAvailibilty, { userId });
}

// The ID is given twice on purpose: pathSegments puts it in the path and the parameters put it in
// the query, so "ravi01" ends the path and also appears as userId=ravi01.
rx::Observable<RegistrationDataReply> RegistrationDataController::checkUseridAvailibilty(std::string const& userId)
{
    return baseDataController().request<Dict>({ .endPoint = EndPointUrl::checkUseridAvailibilty,
                                                .method = RequestMethod::get,
                                                .parameters = Dict { { "userId", userId } },
                                                .encoding = RequestEncoding::URLEncoding,
                                                .pathSegments = { userId } },
        readData);
}

// The PAN goes as given, without the upper-casing of verifyKYC and verifyFolio: "abcde1234f" stays
// in lower case. The registration ID travels under the plain key "id".
rx::Observable<RegistrationDataReply> RegistrationDataController::generateOTP(std::string const& registrationId,
    std::string const& pan, std::string const& userId, std::string const& password)
{
    return baseDataController().request<Dict>({ .endPoint = EndPointUrl::generateOTP,
                                                .parameters = Dict { { "panNumber", pan }, { "userId", userId },
                                                    { "password", password }, { "id", registrationId } } },
        readData);
}

// Names the registration by PAN alone; unlike generateOTP and verifyOTP it sends no registration
// ID.
rx::Observable<StatusReply> RegistrationDataController::resendOTP(std::string const& pan)
{
    return baseDataController().request({ .endPoint = EndPointUrl::resendOTP, .parameters = Dict { { "panNumber", pan } } });
}

// Uses the same "panNumber" and "id" keys as generateOTP, so the caller should pass the pair it
// used there, the PAN in the same letter case.
rx::Observable<StatusReply> RegistrationDataController::verifyOTP(std::string const& registrationId, std::string const& pan,
    std::string const& otp)
{
    return baseDataController().request({ .endPoint = EndPointUrl::verifyOTP,
        .parameters = Dict { { "panNumber", pan }, { "otp", otp }, { "id", registrationId } } });
}

// No key is checked or filled in here, so one left out by the caller is missing from the request
// too.
rx::Observable<RegistrationDataReply> RegistrationDataController::generateUserId(Dict const& parameters)
{
    return baseDataController().request<Dict>({ .endPoint = EndPointUrl::generateUserId, .parameters = parameters }, readData);
}

// The PAN's key is "pan" here, not the "panNumber" of the requests above. The account and folio
// numbers stay text, so leading zeros survive: "00123" is sent as "00123".
rx::Observable<VerifyFolioReply> RegistrationDataController::verifyFolio(std::string const& bankAccountNo,
    std::string const& folioNo, std::string const& pan)
{
    return baseDataController().request<CreateUserModel>({ .endPoint = EndPointUrl::verifyFolio,
                                                           .parameters = Dict { { "bankAccountNo", bankAccountNo },
                                                               { "folioNo", folioNo }, { "pan", upperCased(pan) } } },
        readModel<CreateUserModel>);
}

}
