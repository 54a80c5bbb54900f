#include "app/Modules/UserPin/DataController/UserPinDataController.h"

#include "app/Helper/Extension/Encrypt.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/LoginAndRegistration/DataController/LoginDataController.h"
#include "app/Modules/UserPin/DataController/DeviceIdentification.h"
#include "app/Modules/UserPin/Model/DevicePin.h"
#include "platform/json/Dict.h"
#include "platform/store/LocalizationTable.h"

namespace plenwick {

UserPinAPI::~UserPinAPI() = default;

rx::Observable<SaveUserPinReply> UserPinDataController::saveUserPin(std::string const& pin)
{
    if (!isValidDevicePin(pin))
        return rx::just(SaveUserPinReply { false, store::localizedString("PIN must be of 4 digits"), std::nullopt });
    auto headers = headerParams();
    headers["User-Agent"] = deviceIdentificationValue();
    // A refused encryption sends an empty PIN; the server's refusal then says so.
    Dict body = { { "pin", encrypt(pin).value_or("") } };
    auto url = internetProtocol() + hostURI() + baseEndPoint() + apiVersion() + endPointPath(EndPointUrl::saveUserPin);
    return baseDataController.dataRequest(RequestMethod::post, url, body, RequestEncoding::JSONEncoding, headers);
}

rx::Observable<LoginReply> UserPinDataController::validatePin(std::string const& pin)
{
    if (!isValidDevicePin(pin))
        return rx::just(LoginReply { false, "", std::nullopt });
    auto headers = headerParams();
    headers["User-Agent"] = deviceIdentificationValue();
    headers["authentication-type"] = "PIN";
    headers["applicationPlatform"] = "IOS";
    Dict form = { { "pin", encrypt(pin).value_or("") }, { "grant_type", "password" } };
    auto url = internetProtocol() + hostURI() + loginEndPoint() + endPointPath(EndPointUrl::twoFactorAuth);
    return baseDataController.dataRequest(RequestMethod::post, url, form, RequestEncoding::URLEncoding, headers)
        .map(loginReply);
}

}
