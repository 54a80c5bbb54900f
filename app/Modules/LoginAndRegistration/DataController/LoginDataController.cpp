/*
 * Builds the sign-in form, the login-OTP request and two requests whose parameters come ready from
 * the caller, and reads each reply into a model or a flag. The OTP path takes two calls:
 * generateOTP, whose reply holds the secret link, then login with that link as secretKey and the
 * OTP as password.
 */
#include "app/Modules/LoginAndRegistration/DataController/LoginDataController.h"

#include "app/Helper/Extension/Encrypt.h"
#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

namespace plenwick {

LoginAPI::~LoginAPI() = default;

rx::Observable<LoginReply> LoginDataController::login(std::string const& userId, std::string const& password,
    std::string const& secretKey)
{
    HTTPHeaders headers = { { "applicationPlatform", "IOS" } };
    // The grant type stays "password" on both paths; the two headers added below are what mark an
    // OTP sign-in.
    Dict form = { { "username", userId }, { "grant_type", "password" } };
    // secretKey alone picks the path. With "" the password argument is encrypted; with "k1" the
    // same argument is taken as the OTP and sent as given, beside "login-type: OTP" and
    // "secret-link: k1".
    if (secretKey.empty()) {
        // A refused encryption sends an empty password; the server's refusal then says so.
        form["password"] = encrypt(password).value_or("");
    } else {
        headers["login-type"] = "OTP";
        headers["secret-link"] = secretKey;
        form["password"] = password;
    }
    return baseDataController().request<LoginResponseModel>({ .endPoint = EndPointUrl::twoFactorAuth,
                                                              .parameters = form,
                                                              .encoding = RequestEncoding::URLEncoding,
                                                              .extraHeaders = headers },
        readModel<LoginResponseModel>);
}

rx::Observable<LoginReply> LoginDataController::generateOTP(std::string const& userId)
{
    return baseDataController().request<LoginResponseModel>(
        { .endPoint = EndPointUrl::generateLoginOtp, .parameters = Dict { { "userId", userId } } },
        readModel<LoginResponseModel>);
}

rx::Observable<UserProfileReply> LoginDataController::userProfile(Dict const& parameters)
{
    return baseDataController().request<InvestorProfileModel>(
        { .endPoint = EndPointUrl::userProfile, .parameters = parameters }, readModel<InvestorProfileModel>);
}

rx::Observable<DataStatusReply> LoginDataController::updateDataStatus(Dict const& parameters)
{
    return baseDataController().request<bool>({ .endPoint = EndPointUrl::dataStatus, .parameters = parameters },
        [](Dict const& data) { return dict::boolean(data, "dataUpdated"); });
}

}
