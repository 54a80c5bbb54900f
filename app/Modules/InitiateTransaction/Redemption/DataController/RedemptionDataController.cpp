/*
 * Turns a redemption into requests for the shared pipeline and names the reader that decodes each
 * reply. Save and approve build their body with the same function, so an unchanged model gives the
 * same fields in both. They differ in endpoint, in the key they are sent under and in how the
 * reply is read.
 */
#include "app/Modules/InitiateTransaction/Redemption/DataController/RedemptionDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/InitiateTransaction/Common/DataController/RequestBody.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeRedeemTransactionAPI::~MakeRedeemTransactionAPI() = default;

// Parts are merged in order, and a later part overwrites an equal key. A model with only the id
// "7" gives just "formType" and "id".
Dict RedemptionDataController::getParameters(RedeemModel const& model)
{
    Dict body { { "formType", "REDEMPTION" } };
    // The id is sent as "id", although `RedeemModel::fromDict` reads it from "transactionId".
    putIfPresent(body, "id", model.transactionId);
    if (auto const& source = model.sourceSchemeModel)
        body.update(toDict(*source, { "schemeCode" }));
    if (auto const& value = model.selectAmountModel)
        body.update(toDict(*value));
    if (auto const& bank = model.bankModel)
        body.update(toDict(*bank));
    return body;
}

rx::Observable<RedeemValidationReply> RedemptionDataController::redeemValidation(std::string const& schemeCode,
    TransactType transactionType)
{
    // The transaction type travels in the path and only the scheme code in the body.
    APIRequest request { .endPoint = EndPointUrl::switchSchemeValidation, .parameters = Dict { { "schemeCode", schemeCode } },
        .pathSegments = { std::string(value(transactionType)) } };
    return baseDataController().request<RedeemValidationModel>(request, readModel<RedeemValidationModel>);
}

rx::Observable<SaveRedeemReply> RedemptionDataController::saveRedeem(RedeemModel const& redeemModel)
{
    // Uses the flow's `saveKey`, not the approval key, so a repeated save stays tied to the same
    // record.
    auto request = savePost(EndPointUrl::redemptionSaveTransaction, getParameters(redeemModel), redeemModel.saveKey);
    return baseDataController().request<SaveTransactionResponseModel>(request, readModel<SaveTransactionResponseModel>);
}

rx::Observable<ApproveRedeemReply> RedemptionDataController::approveRedeem(RedeemModel const& redeemModel)
{
    // The key is passed next to the body because the key sent is derived from both; changing a
    // field therefore makes a new approval.
    auto request = approvalPost(EndPointUrl::redemptionApproveTransaction, getParameters(redeemModel), redeemModel.approvalKey);
    return baseDataController().request<std::string>(request, readTransactionReference);
}

}
