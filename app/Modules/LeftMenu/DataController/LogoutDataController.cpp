/*
 * Copies the logout parameters into a JSON object and sends it to the logout end point through the
 * shared request pipeline. An empty map still sends an object, one without members.
 */
#include "app/Modules/LeftMenu/DataController/LogoutDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

namespace plenwick {

LogoutAPI::~LogoutAPI() = default;

rx::Observable<LogoutReply> LogoutDataController::logout(std::map<std::string, std::string> const& parameters)
{
    Dict body = Dict::object();
    for (auto const& [key, value] : parameters)
        body[key] = value;
    return baseDataController().request({ .endPoint = EndPointUrl::logout, .parameters = body });
}

}
