/*
 * Sends the forgot-user-ID, forgot-password and password-reset requests as JSON POSTs. The two
 * forgot calls hand back the reply's data for the caller to read, while the OTP and reset calls
 * return only a status. No key or user ID is kept between calls, so the caller carries them from
 * step to step. Only resetPassword encrypts a value, and only it can end without a request.
 */
#include "app/Modules/LoginAndRegistration/DataController/ForgotDataController.h"

#include "app/Helper/Extension/Encrypt.h"
#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/BaseDataController/ListReader.h"
#include "app/Modules/BaseDataController/RequestBody.h"
#include "platform/json/Dict.h"

#include <iostream>

namespace plenwick {

ForgotAPI::~ForgotAPI() = default;

rx::Observable<ForgotDataReply> ForgotDataController::forgotUserId(std::string const& emailId, std::string const& pan)
{
    return baseDataController().request<Dict>(
        jsonPost(EndPointUrl::forgotUserId, { { "emailID", emailId }, { "panNumber", pan } }), readObject);
}

rx::Observable<ForgotDataReply> ForgotDataController::forgotPassword(std::string const& userId, std::string const& pan)
{
    return baseDataController().request<Dict>(
        jsonPost(EndPointUrl::forgotPassword, { { "userID", userId }, { "panNumber", pan } }), readObject);
}

rx::Observable<StatusReply> ForgotDataController::resetPasswordVerifyOtp(std::string const& userId,
    std::string const& otp, std::string const& secretKey)
{
    return baseDataController().request(jsonPost(EndPointUrl::resetPasswordVerifyOtp,
        { { "otp", otp }, { "secretKey", secretKey }, { "userName", userId } }));
}

rx::Observable<StatusReply> ForgotDataController::resetPasswordRegenerateOtp(std::string const& secretKey)
{
    return baseDataController().request(jsonPost(EndPointUrl::resetPasswordRegenerateOtp, { { "secretKey", secretKey } }));
}

rx::Observable<StatusReply> ForgotDataController::resetPassword(std::string const& newPassword,
    std::string const& secretKey, std::string const& userId)
{
    // Runs when the method is called, before anyone subscribes; the request body below is given
    // only the encrypted result.
    auto encrypted = encrypt(newPassword);
    if (!encrypted) {
        // An empty password would reach the server as if chosen: nothing is sent. Only the fact is logged.
        std::clog << "The new password could not be encrypted; the reset was not sent.\n";
        // Shaped like an ordinary failed reply, so callers need no separate path for it: the
        // stream delivers it and completes.
        return rx::just(StatusReply { false, "Some error occurred, Please try again.", std::nullopt });
    }
    // The secretKey argument goes out as "urlKey" here, whereas the two OTP calls send theirs as
    // "secretKey"; the keys are not interchangeable.
    return baseDataController().request(jsonPost(EndPointUrl::resetPassword,
        { { "newPassword", *encrypted }, { "urlKey", secretKey }, { "userName", userId } }));
}

}
