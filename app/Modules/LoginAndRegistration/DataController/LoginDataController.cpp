#include "app/Modules/LoginAndRegistration/DataController/LoginDataController.h"

#include "app/Helper/Extension/Encrypt.h"
#include "app/Modules/BaseDataController/APIRequest.h"
#include "platform/json/Dict.h"

namespace plenwick {

LoginAPI::~LoginAPI() = default;

LoginReply loginReply(DataReply const& reply)
{
    auto const& [success, message, data] = reply;
    if (success && data)
        return { success, message, LoginResponseModel::fromDict(*data) };
    return { success, message, std::nullopt };
}

rx::Observable<LoginReply> LoginDataController::login(std::string const& userId, std::string const& password,
    std::string const& secretKey)
{
    auto headers = headerParams();
    headers["applicationPlatform"] = "IOS";
    Dict form = { { "username", userId }, { "grant_type", "password" } };
    if (secretKey.empty()) {
        // A refused encryption sends an empty password; the server's refusal then says so.
        form["password"] = encrypt(password).value_or("");
    } else {
        headers["login-type"] = "OTP";
        headers["secret-link"] = secretKey;
        form["password"] = password;
    }
    auto url = internetProtocol() + hostURI() + loginEndPoint() + endPointPath(EndPointUrl::twoFactorAuth);
    return baseDataController.dataRequest(RequestMethod::post, url, form, RequestEncoding::URLEncoding, headers)
        .map(loginReply);
}

rx::Observable<LoginReply> LoginDataController::generateOTP(std::string const& userId)
{
    return baseDataController.request<LoginResponseModel>(
        { .endPoint = EndPointUrl::generateLoginOtp, .parameters = Dict { { "userId", userId } } },
        readModel<LoginResponseModel>);
}

rx::Observable<UserProfileReply> LoginDataController::userProfile(Dict const& parameters)
{
    return baseDataController.request<InvestorProfileModel>(
        { .endPoint = EndPointUrl::userProfile, .parameters = parameters }, readModel<InvestorProfileModel>);
}

rx::Observable<DataStatusReply> LoginDataController::updateDataStatus(Dict const& parameters)
{
    return baseDataController.request<bool>({ .endPoint = EndPointUrl::dataStatus, .parameters = parameters },
        [](Dict const& data) { return dict::boolean(data, "dataUpdated"); });
}

}
