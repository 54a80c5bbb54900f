#include "app/Modules/InitiateTransaction/Switch/DataController/SwitchDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/InitiateTransaction/Common/DataController/RequestBody.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeSwitchTransactionAPI::~MakeSwitchTransactionAPI() = default;

Dict SwitchDataController::getParameters(SwitchModel const& model)
{
    Dict body { { "formType", "SWITCH" } };
    putIfPresent(body, "id", model.transactionId);
    if (auto const& distributor = model.distributorModel)
        putDistributor(body, *distributor);
    if (auto const& source = model.sourceSchemeModel) {
        putIfPresent(body, "folioNumber", source->folioNumber);
        putIfPresent(body, "switchOutSchemeCode", source->schemeCode);
        putIfPresent(body, "switchOutSchemeName", source->schemeName);
    }
    if (auto const& target = model.targetSchemeModel) {
        putIfPresent(body, "switchInSchemeCode", target->schemeCode);
        putIfPresent(body, "switchInSchemeName", target->schemeName);
        putIfPresent(body, "dividendOption", target->dividendOption);
        putIfPresent(body, "investmentOption", target->investmentOption);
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
    return body;
}

rx::Observable<SchemeValidationReply> SwitchDataController::schemeValidation(std::string const& schemeCode, TransactType transactionType,
    std::string const& folio)
{
    APIRequest request { .endPoint = EndPointUrl::switchSchemeValidation,
        .parameters = Dict { { "schemeCode", schemeCode }, { "folioNo", folio } },
        .pathSegments = { std::string(value(transactionType)) } };
    return baseDataController.request<SchemeValidationModel>(request, readModel<SchemeValidationModel>);
}

rx::Observable<SaveSwitchReply> SwitchDataController::saveSwitch(SwitchModel const& switchModel)
{
    APIRequest request { .endPoint = EndPointUrl::switchSaveTransaction, .parameters = getParameters(switchModel) };
    return baseDataController.request<SaveTransactionResponseModel>(request, readModel<SaveTransactionResponseModel>);
}

rx::Observable<ApproveSwitchReply> SwitchDataController::approveSwitch(SwitchModel const& switchModel)
{
    auto request = approvalPost(EndPointUrl::switchApproveTransaction, getParameters(switchModel), switchModel.approvalKey);
    return baseDataController.request<std::string>(request, readTransactionReference);
}

}
