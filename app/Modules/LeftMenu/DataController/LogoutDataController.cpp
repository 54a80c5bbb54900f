#include "app/Modules/LeftMenu/DataController/LogoutDataController.h"

#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

namespace plenwick {

LogoutAPI::~LogoutAPI() = default;

rx::Observable<LogoutReply> LogoutDataController::logout(std::map<std::string, std::string> const& parameters)
{
    auto url = internetProtocol() + hostURI() + baseEndPoint() + apiVersion() + endPointPath(EndPointUrl::logout);
    Dict body = Dict::object();
    for (auto const& [key, value] : parameters)
        body[key] = value;
    return baseDataController
        .dataRequest(RequestMethod::post, url, body, RequestEncoding::JSONEncoding, headerParams())
        .map([](DataReply const& reply) { return LogoutReply { std::get<0>(reply), std::get<1>(reply) }; });
}

}
