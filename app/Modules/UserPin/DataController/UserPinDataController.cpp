/*
 * Turns a PIN into one of two requests on the shared base controller, each with the PIN encrypted
 * and the device named in its headers. Both methods check the format first and answer a malformed
 * PIN with a ready-made reply, before anything is encrypted or an identifier is read. They differ
 * in endpoint, encoding, headers and the reader given for the reply.
 */
#include "app/Modules/UserPin/DataController/UserPinDataController.h"

#include "app/Helper/Extension/Encrypt.h"
#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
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
    // A refused encryption sends an empty PIN; the server's refusal then says so.
    Dict body = { { "pin", encrypt(pin).value_or("") } };
    return baseDataController().request<Dict>({ .endPoint = EndPointUrl::saveUserPin,
                                                .parameters = body,
                                                .extraHeaders = { { "User-Agent", deviceIdentificationValue() } } },
        readData);
}

rx::Observable<LoginReply> UserPinDataController::validatePin(std::string const& pin)
{
    if (!isValidDevicePin(pin))
        return rx::just(LoginReply { false, "", std::nullopt });
    HTTPHeaders headers = {
        { "User-Agent", deviceIdentificationValue() },
        { "authentication-type", "PIN" },
        { "applicationPlatform", "IOS" },
    };
    // As in saveUserPin, a failed encryption becomes an empty "pin" field and the request is still
    // sent.
    Dict form = { { "pin", encrypt(pin).value_or("") }, { "grant_type", "password" } };
    // The save leaves the encoding at its default; this request names URL encoding, so the Dict
    // goes out as form fields.
    return baseDataController().request<LoginResponseModel>({ .endPoint = EndPointUrl::twoFactorAuth,
                                                              .parameters = form,
                                                              .encoding = RequestEncoding::URLEncoding,
                                                              .extraHeaders = headers },
        readModel<LoginResponseModel>);
}

}
