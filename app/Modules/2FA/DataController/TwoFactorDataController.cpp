/*
 * Turns the second-factor operations into requests to the pipeline. The OTP and PAN checks share
 * tokenRequest() and differ in the login type and in what is sent as the password. The resend goes
 * out as a data request instead, and its reply passes through two steps: readResendMessage() takes
 * the text out of the data, then resendReply() merges it with the pipeline's own message.
 */
#include "app/Modules/2FA/DataController/TwoFactorDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

namespace plenwick {

TwoFactorAuthenticationAPI::~TwoFactorAuthenticationAPI() = default;

namespace {

/// The resend's own message sits in its data: read there on the worker.
std::optional<std::string> readResendMessage(Dict const& data)
{
    // No object means no text, and resendReply() can then fall back on the pipeline's message. An
    // object without "message" gives an empty text, which counts as present and is used.
    if (!data.is_object())
        return std::nullopt;
    return dict::string(data, "message").value_or("");
}

/// The resend's reply says what its data says, when it has data.
TwoFactorReply resendReply(Reply<std::string> const& reply)
{
    auto const& [success, message, dataMessage] = reply;
    // The text moves from the payload into the message, and a success gets an empty payload in its
    // place to fit the status reply's type.
    return { success, dataMessage.value_or(message), success ? std::optional(NoPayload {}) : std::nullopt };
}

}

rx::Observable<TwoFactorReply> TwoFactorDataController::resendOTP(std::string const& secretKey)
{
    Dict body = { { "secretLink", secretKey }, { "arnCode", "ARN-undefined" } };
    return baseDataController().request<std::string>({ .endPoint = EndPointUrl::resendLoginOtp, .parameters = body },
        readResendMessage).map(resendReply);
}

rx::Observable<TwoFactorReply> TwoFactorDataController::verifyOTP(std::string const& userId, std::string const& otp,
    std::string const& secretKey)
{
    // The OTP travels in the password field, as the PAN does in verifyPan().
    return tokenRequest("OTP", userId, otp, secretKey);
}

rx::Observable<TwoFactorReply> TwoFactorDataController::verifyPan(std::string const& pan, std::string const& userId,
    std::string const& secretKey)
{
    return tokenRequest("PAN", userId, pan, secretKey);
}

rx::Observable<TwoFactorReply> TwoFactorDataController::tokenRequest(std::string const& loginType,
    std::string const& userId, std::string const& password, std::string const& secretKey) const
{
    // A copy of the common headers, so the three entries added below belong to this request alone.
    auto headers = headerParams();
    headers["applicationPlatform"] = "IOS";
    headers["login-type"] = loginType;
    headers["secret-link"] = secretKey;
    // The form of an OAuth password grant, with the second factor standing in for the password;
    // which factor it is shows only in the "login-type" header.
    Dict form = { { "username", userId }, { "password", password }, { "grant_type", "password" } };
    return baseDataController().oAuthRequest(RequestMethod::post, baseDataController().url(EndPointUrl::login), form,
        RequestEncoding::URLEncoding, headers);
}

}
