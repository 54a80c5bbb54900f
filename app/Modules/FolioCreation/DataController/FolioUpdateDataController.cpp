#include "app/Modules/FolioCreation/DataController/FolioUpdateDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/InitiateTransaction/Common/DataController/RequestBody.h"
#include "platform/json/Dict.h"

namespace plenwick {

UpdateFolioAPI::~UpdateFolioAPI() = default;

rx::Observable<SavedFolioReply> FolioUpdateDataController::savedFolioDetail(Dict const& parameters)
{
    return baseDataController().request<CreateFolioModel>({ .endPoint = EndPointUrl::savedFolio,
                                                            .method = RequestMethod::get,
                                                            .parameters = parameters,
                                                            .encoding = RequestEncoding::URLEncoding },
        readModel<CreateFolioModel>);
}

rx::Observable<SaveFolioReply> FolioUpdateDataController::saveFolio(Dict const& parameters)
{
    // The body carries the folio's save key already (the wizard's or the review's).
    return baseDataController().request<SaveFolioResponseModel>(savePost(EndPointUrl::saveFolio, parameters, std::nullopt),
        readModel<SaveFolioResponseModel>);
}

rx::Observable<SaveFolioReply> FolioUpdateDataController::approveFolio(Dict const& parameters)
{
    // The draft's "id" is the submission's key: the server answers one sent again with the folio
    // the first made, so a lost answer is an unknown outcome rather than a failure.
    return baseDataController().request<SaveFolioResponseModel>(approvalPost(EndPointUrl::createFolio, parameters, std::nullopt),
        readModel<SaveFolioResponseModel>);
}

}
