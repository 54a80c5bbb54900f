#include "app/Modules/InitiateTransaction/InstantRedeem/DataController/InstantRedemptionDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/ListReader.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeInstanrRedeemTransactionAPI::~MakeInstanrRedeemTransactionAPI() = default;

namespace {

APIRequest post(EndPointUrl endPoint, Dict body)
{
    return { .endPoint = endPoint, .method = RequestMethod::post, .parameters = std::move(body),
        .encoding = RequestEncoding::JSONEncoding, .extraHeaders = {}, .pathSegments = {} };
}

APIRequest get(EndPointUrl endPoint, std::vector<std::string> pathSegments = {})
{
    return { .endPoint = endPoint, .method = RequestMethod::get, .parameters = std::nullopt,
        .encoding = RequestEncoding::URLEncoding, .extraHeaders = {}, .pathSegments = std::move(pathSegments) };
}

void put(Dict& body, char const* key, std::optional<std::string> const& value)
{
    if (value)
        body[key] = *value;
}

}

Dict InstantRedemptionDataController::getParameters(InstantRedeemModel const& model)
{
    Dict body { { "formType", "REDEMPTION" }, { "isInstantRedemption", true } };
    put(body, "id", model.transactionId);
    if (auto const& source = model.sourceSchemeModel) {
        put(body, "schemeCode", source->schemeCode);
        put(body, "folioNumber", source->folioNumber);
    }
    if (auto const& value = model.selectAmountModel) {
        if (value->amount)
            body["amount"] = *value->amount;
        body["units"] = 0;
    }
    if (auto const& bank = model.bankModel) {
        put(body, "bankName", bank->bankName);
        put(body, "payoutId", bank->payoutId);
        put(body, "ifscCode", bank->ifscCode);
    }
    return body;
}

rx::Observable<SaveInstantRedeemReply> InstantRedemptionDataController::saveInstantRedeem(InstantRedeemModel const& redeemModel)
{
    return baseDataController.request<SaveTransactionResponseModel>(
        post(EndPointUrl::redemptionSaveTransaction, getParameters(redeemModel)), readModel<SaveTransactionResponseModel>);
}

rx::Observable<ApproveInstantRedeemReply> InstantRedemptionDataController::approveInstantRedeem(InstantRedeemModel const& redeemModel)
{
    return baseDataController.request<std::string>(post(EndPointUrl::instantRedeemApproveTransaction, getParameters(redeemModel)),
        [](Dict const& data) { return dict::string(data, "transactionId"); });
}

rx::Observable<SchemeAndBankListReply> InstantRedemptionDataController::schemeListAndBankListForInstantRedeem(
    std::string const& folioNumber)
{
    return baseDataController.request<SchemeAndBankListModel>(get(EndPointUrl::sourceSchemes, { folioNumber, "instantRedemption" }),
        readModel<SchemeAndBankListModel>);
}

rx::Observable<InstantRedeemFolioListReply> InstantRedemptionDataController::folioList()
{
    return baseDataController.request<std::vector<FolioModel>>(get(EndPointUrl::folioInstantRedemption),
        [](Dict const& data) { return readListUnder<FolioModel>(data, "folioList"); });
}

}
