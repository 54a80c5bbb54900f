#include "app/Modules/MappedFolios/DataController/MappedFoliosDataController.h"

#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

namespace plenwick {

FolioAPI::~FolioAPI() = default;

MappedFoliosReply mappedFoliosReply(DataReply const& reply)
{
    auto const& [success, message, data] = reply;
    if (!success || !data)
        return { success, message, std::nullopt };
    auto const* folioMap = dict::member(*data, "folioMap");
    if (!folioMap || !folioMap->is_object())
        return { success, message, std::nullopt };
    std::vector<MappedFoliosModel> folios;
    for (auto const& [key, value] : folioMap->items())
        folios.push_back(MappedFoliosModel::fromDict(Dict { { "folioNumber", value } }));
    return { success, message, std::move(folios) };
}

rx::Observable<MappedFoliosReply> MappedFoliosDataController::mappedFolios()
{
    auto url = internetProtocol() + hostURI() + baseEndPoint() + apiVersion() + endPointPath(EndPointUrl::mappedFolios);
    return baseDataController
        .dataRequest(RequestMethod::get, url, std::nullopt, RequestEncoding::URLEncoding, headerParams())
        .map(mappedFoliosReply);
}

}
