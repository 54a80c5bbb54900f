/*
 * Requests the investor's folio map and turns its values into models, with readMappedFolios passed
 * to the pipeline as the reader.
 */
#include "app/Modules/MappedFolios/DataController/MappedFoliosDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

namespace plenwick {

FolioAPI::~FolioAPI() = default;

std::optional<std::vector<MappedFoliosModel>> readMappedFolios(Dict const& data)
{
    auto const* folioMap = dict::member(data, "folioMap");
    if (!folioMap || !folioMap->is_object())
        return std::nullopt;
    // An empty map yields an empty list, not nullopt, so callers can tell "no folios" from "no
    // map".
    std::vector<MappedFoliosModel> folios;
    // Each value is wrapped under "folioNumber" so fromDict can read it: { "a": "123" } gives one
    // folio numbered "123".
    for (auto const& [key, value] : folioMap->items())
        folios.push_back(MappedFoliosModel::fromDict(Dict { { "folioNumber", value } }));
    return folios;
}

rx::Observable<MappedFoliosReply> MappedFoliosDataController::mappedFolios()
{
    return baseDataController().request<std::vector<MappedFoliosModel>>(
        { .endPoint = EndPointUrl::mappedFolios, .method = RequestMethod::get, .encoding = RequestEncoding::URLEncoding },
        readMappedFolios);
}

}
