/*
 * Turns an instant redemption into request bodies and sends them, along with two list queries,
 * through the shared pipeline. Save and approval build the same body with `getParameters` and
 * differ in endpoint, key and the reply they read. The lists are plain GETs without a body.
 * Nothing is kept between calls.
 */
#include "app/Modules/InitiateTransaction/InstantRedeem/DataController/InstantRedemptionDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/InitiateTransaction/Common/DataController/RequestBody.h"
#include "app/Modules/BaseDataController/ListReader.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeInstanrRedeemTransactionAPI::~MakeInstanrRedeemTransactionAPI() = default;

// Parts the request lacks add no keys, so a half-filled request still gives a body and nothing
// here refuses it. Whether the request is complete has to be settled before the call.
Dict InstantRedemptionDataController::getParameters(InstantRedeemModel const& model)
{
    Dict body { { "formType", "REDEMPTION" }, { "isInstantRedemption", true } };
    putIfPresent(body, "id", model.transactionId);
    if (auto const& source = model.sourceSchemeModel)
        body.update(toDict(*source, { "schemeCode" }));
    // Always by amount: the instant route redeems money, never units.
    if (auto const& value = model.selectAmountModel)
        body.update(toDict(*value, AmountChoice::amountOnly));
    if (auto const& bank = model.bankModel)
        body.update(toDict(*bank, PayoutBankDetail::payoutOnly));
    return body;
}

rx::Observable<SaveInstantRedeemReply> InstantRedemptionDataController::saveInstantRedeem(InstantRedeemModel const& redeemModel)
{
    return baseDataController().request<SaveTransactionResponseModel>(
        savePost(EndPointUrl::redemptionSaveTransaction, getParameters(redeemModel), redeemModel.saveKey), readModel<SaveTransactionResponseModel>);
}

rx::Observable<ApproveInstantRedeemReply> InstantRedemptionDataController::approveInstantRedeem(InstantRedeemModel const& redeemModel)
{
    return baseDataController().request<std::string>(approvalPost(EndPointUrl::instantRedeemApproveTransaction, getParameters(redeemModel), redeemModel.approvalKey),
        [](Dict const& data) { return dict::string(data, "transactionId"); });
}

rx::Observable<SchemeAndBankListReply> InstantRedemptionDataController::schemeListAndBankListForInstantRedeem(
    std::string const& folioNumber)
{
    // The folio is one path part of its own: one such as 12/34 is encoded, so its slash does not
    // split the path.
    return baseDataController().request<SchemeAndBankListModel>(plainGet(EndPointUrl::sourceSchemes, { folioNumber, "instantRedemption" }),
        readModel<SchemeAndBankListModel>);
}

rx::Observable<InstantRedeemFolioListReply> InstantRedemptionDataController::folioList()
{
    // Read by the same helper as schemes and banks: one element that is no object makes the whole
    // list absent, not shorter.
    return baseDataController().request<std::vector<FolioModel>>(plainGet(EndPointUrl::folioInstantRedemption),
        [](Dict const& data) { return readListUnder<FolioModel>(data, "folioList"); });
}

}
