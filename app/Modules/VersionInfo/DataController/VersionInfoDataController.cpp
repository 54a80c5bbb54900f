#include "app/Modules/VersionInfo/DataController/VersionInfoDataController.h"

#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

namespace plenwick {

VersionAPI::~VersionAPI() = default;

VersionReply versionReply(DataReply const& reply)
{
    auto const& [success, message, data] = reply;
    if (!success || !data)
        return { success, message, std::nullopt };
    auto const* record = dict::member(*data, "iOS");
    if (!record || !record->is_object())
        return { success, message, std::nullopt };
    return { success, message, VersionModel::fromDict(*record) };
}

rx::Observable<VersionReply> VersionInfoDataController::configDetails()
{
    auto url = internetProtocol() + hostURI() + baseEndPoint() + apiVersion() + endPointPath(EndPointUrl::configDetails);
    return baseDataController
        .dataRequest(RequestMethod::get, url, Dict::object(), RequestEncoding::URLEncoding, headerParams())
        .map([](DataReply const& reply) { return versionReply(reply); });
}

}
