/*
 * Requests the configuration over the shared pipeline and hands it readVersionRecord, which picks
 * the version record out of the reply's data.
 */
#include "app/Modules/VersionInfo/DataController/VersionInfoDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

namespace plenwick {

// Defined out of line because the interface's header only declares it, and destroying a derived
// controller runs it.
VersionAPI::~VersionAPI() = default;

std::optional<VersionModel> readVersionRecord(Dict const& data)
{
    auto const* record = dict::member(data, "iOS");
    // An "iOS" value that is not an object, such as a string, counts as no record.
    if (!record || !record->is_object())
        return std::nullopt;
    return VersionModel::fromDict(*record);
}

rx::Observable<VersionReply> VersionInfoDataController::configDetails()
{
    return baseDataController().request<VersionModel>({ .endPoint = EndPointUrl::configDetails,
                                                        .method = RequestMethod::get,
                                                        .parameters = Dict::object(),
                                                        .encoding = RequestEncoding::URLEncoding },
        readVersionRecord);
}

}
