/*
 * Builds the JSON body of an SWP and sends it through the request pipeline. Saving and approving
 * both go through requestDictionary, so a key added there reaches both endpoints, while the limits
 * query carries just a scheme code. Each call also names the function that reads its reply, and
 * returns the pipeline's stream as it is.
 */
#include "app/Modules/InitiateTransaction/SWP/DataController/SWPDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/InitiateTransaction/Common/DataController/RequestBody.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPRequestModel.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeSWPTransactionAPI::~MakeSWPTransactionAPI() = default;

Dict SWPDataController::requestDictionary(SWPRequestModel const& swpRequestModel)
{
    // The one key set unconditionally: a request with no part filled gives a body of this entry
    // alone.
    Dict body { { "formType", "SWP" } };
    putIfPresent(body, "id", swpRequestModel.transactionId);
    // Takes two keys by name, so the source's other values are not part of the body.
    if (auto const& source = swpRequestModel.sourceSchemeModel)
        body.update(toDict(*source, { "schemeCode", "schemeName" }));
    if (auto const& transfer = swpRequestModel.transferOptionModel) {
        putIfPresent(body, "amount", transfer->amount);
        putIfPresent(body, "toDate", transfer->endDate);
        putIfPresent(body, "startDate", transfer->startDate);
        putIfPresent(body, "swpType", transfer->swpType);
        putIfPresent(body, "swpDay", transfer->swpDay);
        putIfPresent(body, "frequency", transfer->frequency);
    }
    if (auto const& bank = swpRequestModel.bankModel)
        body.update(toDict(*bank));
    return body;
}

rx::Observable<SWPSchemeValidationReply> SWPDataController::schemeValidation(std::string const& schemeCode, TransactType transactionType)
{
    // The limits come from the switch endpoint; the transaction type, added to the path, tells it
    // which kind of transaction is asked about.
    auto request = jsonPost(EndPointUrl::switchSchemeValidation, Dict { { "schemeCode", schemeCode } });
    request.pathSegments = { std::string(value(transactionType)) };
    return baseDataController().request<SWPSchemeValidationModel>(request, readModel<SWPSchemeValidationModel>);
}

rx::Observable<SaveSWPReply> SWPDataController::saveSWPTransaction(SWPRequestModel const& request)
{
    return baseDataController().request<SaveTransactionResponseModel>(
        savePost(EndPointUrl::saveSWPTransaction, requestDictionary(request), request.saveKey), readModel<SaveTransactionResponseModel>);
}

rx::Observable<ApproveSWPReply> SWPDataController::approveSWPTransaction(SWPRequestModel const& request)
{
    // The approval key is passed beside the body, not in it, so a repeated approve must start from
    // a request holding the same key.
    return baseDataController().request<std::string>(approvalPost(EndPointUrl::approveSWPTransaction, requestDictionary(request), request.approvalKey),
        readTransactionReference);
}

}
