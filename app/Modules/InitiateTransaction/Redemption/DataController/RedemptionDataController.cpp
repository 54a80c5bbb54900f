#include "app/Modules/InitiateTransaction/Redemption/DataController/RedemptionDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeRedeemTransactionAPI::~MakeRedeemTransactionAPI() = default;

namespace {

template<class T>
void put(Dict& body, char const* key, std::optional<T> const& value)
{
    if (value)
        body[key] = *value;
}

std::optional<std::string> approvedId(Dict const& data)
{
    return dict::string(data, "data");
}

}

Dict RedemptionDataController::getParameters(RedeemModel const& model)
{
    Dict body { { "formType", "REDEMPTION" } };
    put(body, "id", model.transactionId);
    if (auto const& source = model.sourceSchemeModel) {
        put(body, "schemeCode", source->schemeCode);
        put(body, "folioNumber", source->folioNumber);
    }
    if (auto const& value = model.selectAmountModel) {
        if (value->isAmount && value->amount) {
            body["amount"] = *value->amount;
            body["units"] = 0;
        } else if (!value->isAmount && value->units) {
            body["units"] = *value->units;
            body["amount"] = 0;
        }
    }
    if (auto const& bank = model.bankModel) {
        put(body, "accountNumber", bank->bankAcNo);
        put(body, "bankName", bank->bankName);
        put(body, "branchName", bank->bankBranch);
        put(body, "primaryBankFlag", bank->primaryFlag);
        put(body, "payoutId", bank->payoutId);
        put(body, "ifscCode", bank->ifscCode);
    }
    return body;
}

rx::Observable<RedeemValidationReply> RedemptionDataController::redeemValidation(std::string const& schemeCode,
    TransactType transactionType)
{
    APIRequest request { .endPoint = EndPointUrl::switchSchemeValidation, .parameters = Dict { { "schemeCode", schemeCode } },
        .pathSegments = { std::string(value(transactionType)) } };
    return baseDataController.request<RedeemValidationModel>(request, readModel<RedeemValidationModel>);
}

rx::Observable<SaveRedeemReply> RedemptionDataController::saveRedeem(RedeemModel const& redeemModel)
{
    APIRequest request { .endPoint = EndPointUrl::redemptionSaveTransaction, .parameters = getParameters(redeemModel) };
    return baseDataController.request<SaveTransactionResponseModel>(request, readModel<SaveTransactionResponseModel>);
}

rx::Observable<ApproveRedeemReply> RedemptionDataController::approveRedeem(RedeemModel const& redeemModel)
{
    APIRequest request { .endPoint = EndPointUrl::redemptionApproveTransaction, .parameters = getParameters(redeemModel) };
    return baseDataController.request<std::string>(request, approvedId);
}

}
