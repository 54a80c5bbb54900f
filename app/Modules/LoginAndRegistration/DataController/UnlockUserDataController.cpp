/*
 * Builds the unlock flow's requests as JSON posts, hands them to the base data controller and
 * returns its streams as they come. The id read from the first reply goes back under "id" when the
 * OTP is verified or sent again; nothing is stored here, so the caller carries it from one request
 * to the next.
 */
#include "app/Modules/LoginAndRegistration/DataController/UnlockUserDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/BaseDataController/RequestBody.h"
#include "platform/json/Dict.h"

namespace plenwick {

UnlockUserAPI::~UnlockUserAPI() = default;

rx::Observable<UnlockReply> UnlockUserDataController::requestUnlock(std::string const& userId,
    std::string const& emailId, std::string const& mobileNumber)
{
    // The lambda picks the reply's value out of the data: an "id" of "42" gives "42", while a
    // number or a missing key gives an empty value.
    return baseDataController().request<std::string>(jsonPost(EndPointUrl::unlockUser,
        { { "userId", userId }, { "email", emailId }, { "mobileNumber", mobileNumber } }),
        [](Dict const& data) { return dict::string(data, "id"); });
}

rx::Observable<StatusReply> UnlockUserDataController::requestUnlockVerifyOtp(std::string const& idStr,
    std::string const& otp)
{
    return baseDataController().request(jsonPost(EndPointUrl::unlockUserVerifyOtp, { { "otp", otp }, { "id", idStr } }));
}

rx::Observable<StatusReply> UnlockUserDataController::requestUnlockRegenerateOtp(std::string const& idStr)
{
    return baseDataController().request(jsonPost(EndPointUrl::unlockUserResendOtp, { { "id", idStr } }));
}

}
