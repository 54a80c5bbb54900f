/*
 * Turns an STP request into a JSON body and hands it to the shared request pipeline together with
 * the reader for its answer. Save and approve build the same body through `requestDictionary` and
 * differ in endpoint, key and reader, while the limits check makes a small body of its own. The
 * methods share no state, so they can be called in any order.
 */
#include "app/Modules/InitiateTransaction/STP/DataController/STPDataController.h"

#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/InitiateTransaction/Common/DataController/RequestBody.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"
#include "platform/json/Dict.h"

#include <utility>

namespace plenwick {

MakeSTPTransactionAPI::~MakeSTPTransactionAPI() = default;

Dict STPDataController::requestDictionary(STPRequestModel const& stpRequestModel)
{
    bool isFlex = stpRequestModel.transactionType == TransactType::flexSTP;
    Dict body { { "formType", "STP" } };
    putIfPresent(body, "id", stpRequestModel.transactionId);
    if (isFlex)
        body["stpType"] = "T";
    if (auto const& distributor = stpRequestModel.distributorModel)
        body.update(toDict(*distributor));
    if (auto const& source = stpRequestModel.sourceSchemeModel)
        body.update(toDict(*source, { "sourceSchemeCode", "sourceSchemeName" }));
    // Source and target go into one flat body, so each is given its own key names for the code and
    // the name.
    if (auto const& target = stpRequestModel.targetSchemeModel)
        body.update(toDict(*target, { "targetSchemeCode", "targetSchemeName" }));
    if (auto const& transfer = stpRequestModel.transferOptionModel) {
        putIfPresent(body, "amount", transfer->amount);
        putIfPresent(body, "endDate", transfer->endDate);
        putIfPresent(body, "startDate", transfer->startDate);
        putIfPresent(body, "stpDay", transfer->stpDay);
        putIfPresent(body, "frequency", transfer->frequency);
        putIfPresent(body, "noOfInstallments", transfer->noOfInstallments);
        // A flex STP got its "T" above, outside this block, so it is sent even without a transfer
        // option. With an option that holds "F", a flex STP still sends "T" and a plain one sends
        // "F".
        if (!isFlex)
            putIfPresent(body, "stpType", transfer->stpType);
    }
    return body;
}

rx::Observable<STPSchemeValidationReply> STPDataController::schemeValidation(std::string const& schemeCode,
    TransactType transactionType, std::string const&, std::string const& sourceSchemeCode)
{
    Dict parameters { { "schemeCode", schemeCode } };
    // An empty source code leaves the key out altogether instead of sending an empty text.
    if (!sourceSchemeCode.empty())
        parameters["sourceSchemeCode"] = sourceSchemeCode;
    auto request = jsonPost(EndPointUrl::switchSchemeValidation, std::move(parameters));
    // The transaction type travels as a path segment and not in the body.
    request.pathSegments = { std::string(value(transactionType)) };
    return baseDataController().request<STPSchemeValidationModel>(request, readModel<STPSchemeValidationModel>);
}

rx::Observable<SaveSTPReply> STPDataController::saveSTPTransaction(STPRequestModel const& request)
{
    return baseDataController().request<SaveTransactionResponseModel>(
        savePost(EndPointUrl::saveSTPTransaction, requestDictionary(request), request.saveKey), readModel<SaveTransactionResponseModel>);
}

rx::Observable<ApproveSTPReply> STPDataController::approveSTPTransaction(STPRequestModel const& request)
{
    return baseDataController().request<std::string>(approvalPost(EndPointUrl::approveSTPTransaction, requestDictionary(request), request.approvalKey),
        readTransactionReference);
}

}
