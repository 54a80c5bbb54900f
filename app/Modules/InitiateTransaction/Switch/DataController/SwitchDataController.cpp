#include "app/Modules/InitiateTransaction/Switch/DataController/SwitchDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeSwitchTransactionAPI::~MakeSwitchTransactionAPI() = default;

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

Dict SwitchDataController::getParameters(SwitchModel const& model)
{
    Dict body { { "formType", "SWITCH" } };
    put(body, "id", model.transactionId);
    if (auto const& distributor = model.distributorModel) {
        put(body, "euinName", distributor->euinName);
        put(body, "euinCode", distributor->euinCode);
        put(body, "brokerCode", distributor->arnNumber);
        put(body, "euinOpted", distributor->euinOpted);
        put(body, "subBrokerArn", distributor->subBrokerARN);
        put(body, "subBrokerCode", distributor->subBrokerCode);
    }
    if (auto const& source = model.sourceSchemeModel) {
        put(body, "folioNumber", source->folioNumber);
        put(body, "switchOutSchemeCode", source->schemeCode);
        put(body, "switchOutSchemeName", source->schemeName);
    }
    if (auto const& target = model.targetSchemeModel) {
        put(body, "switchInSchemeCode", target->schemeCode);
        put(body, "switchInSchemeName", target->schemeName);
        put(body, "dividendOption", target->dividendOption);
        put(body, "investmentOption", target->investmentOption);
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
    APIRequest request { .endPoint = EndPointUrl::switchApproveTransaction, .parameters = getParameters(switchModel) };
    return baseDataController.request<std::string>(request, approvedId);
}

}
