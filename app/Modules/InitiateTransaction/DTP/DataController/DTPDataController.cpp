/*
 * Builds the DTP requests and hands them to the shared data controller, which returns the reply
 * streams. Saving and approving send the same body from requestDictionary and differ in endpoint,
 * key and reply reader.
 */
#include "app/Modules/InitiateTransaction/DTP/DataController/DTPDataController.h"

#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/InitiateTransaction/Common/DataController/RequestBody.h"
#include "app/Modules/InitiateTransaction/DTP/Model/DTPRequestModel.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeDTPTransactionAPI::~MakeDTPTransactionAPI() = default;

Dict DTPDataController::requestDictionary(DTPRequestModel const& dtpRequestModel)
{
    Dict body { { "formType", "DTP" } };
    putIfPresent(body, "id", dtpRequestModel.transactionId);
    // The distributor and both schemes are merged only when present, so an absent part adds no
    // keys of its own.
    if (auto const& distributor = dtpRequestModel.distributorModel)
        body.update(toDict(*distributor));
    // The key names passed here keep the source scheme apart from the target scheme, since both go
    // into one flat body.
    if (auto const& source = dtpRequestModel.sourceSchemeModel)
        body.update(toDict(*source, { "sourceScheme", "sourceSchemeName" }));
    if (auto const& target = dtpRequestModel.targetSchemeModel)
        body.update(toDict(*target, { "targetScheme", "targetSchemeName" }));
    return body;
}

rx::Observable<DTPSchemeValidationReply> DTPDataController::schemeValidation(std::string const& schemeCode, TransactType transactionType)
{
    auto request = jsonPost(EndPointUrl::switchSchemeValidation, Dict { { "schemeCode", schemeCode } });
    // The transaction type travels in the path; the body holds only the scheme code.
    request.pathSegments = { std::string(value(transactionType)) };
    return baseDataController().request<DTPSchemeValidationModel>(request, readModel<DTPSchemeValidationModel>);
}

rx::Observable<SaveDTPReply> DTPDataController::saveDTPTransaction(DTPRequestModel const& request)
{
    // The save key goes to savePost beside the body; requestDictionary does not add it.
    return baseDataController().request<SaveTransactionResponseModel>(
        savePost(EndPointUrl::saveDTPTransaction, requestDictionary(request), request.saveKey), readModel<SaveTransactionResponseModel>);
}

rx::Observable<ApproveDTPReply> DTPDataController::approveDTPTransaction(DTPRequestModel const& request)
{
    // Approval takes approvalKey instead of the save key, and its reader yields a plain string,
    // not a response model.
    return baseDataController().request<std::string>(approvalPost(EndPointUrl::approveDTPTransaction, requestDictionary(request), request.approvalKey),
        readTransactionReference);
}

}
