#include "app/Modules/2FA/DataController/TwoFactorDataController.h"

#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

namespace plenwick {

TwoFactorAuthenticationAPI::~TwoFactorAuthenticationAPI() = default;

rx::Observable<TwoFactorReply> TwoFactorDataController::resendOTP(std::string const& secretKey)
{
    auto url = internetProtocol() + hostURI() + baseEndPoint() + apiVersion() + endPointPath(EndPointUrl::resendLoginOtp);
    Dict body = { { "secretLink", secretKey }, { "arnCode", "ARN-undefined" } };
    return baseDataController.dataRequest(RequestMethod::post, url, body, RequestEncoding::JSONEncoding, headerParams())
        .map([](DataReply const& reply) -> TwoFactorReply {
            auto const& [success, message, data] = reply;
            if (!success || !data)
                return { success, message };
            return { success, dict::string(*data, "message").value_or("") };
        });
}

rx::Observable<TwoFactorReply> TwoFactorDataController::verifyOTP(std::string const& userId, std::string const& otp,
    std::string const& secretKey)
{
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
    auto headers = headerParams();
    headers["applicationPlatform"] = "IOS";
    headers["login-type"] = loginType;
    headers["secret-link"] = secretKey;
    Dict form = { { "username", userId }, { "password", password }, { "grant_type", "password" } };
    auto url = internetProtocol() + hostURI() + loginEndPoint() + apiVersion() + endPointPath(EndPointUrl::login);
    return baseDataController.oAuthRequest(RequestMethod::post, url, form, RequestEncoding::URLEncoding, headers);
}

}
