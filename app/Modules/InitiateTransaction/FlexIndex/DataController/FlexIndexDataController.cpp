#include "app/Modules/InitiateTransaction/FlexIndex/DataController/FlexIndexDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexRequestModel.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeFlexIndexTransactionAPI::~MakeFlexIndexTransactionAPI() = default;

namespace {

APIRequest post(EndPointUrl endPoint, Dict body)
{
    return { .endPoint = endPoint, .method = RequestMethod::post, .parameters = std::move(body),
        .encoding = RequestEncoding::JSONEncoding, .extraHeaders = {}, .pathSegments = {} };
}

template<class T>
void put(Dict& body, char const* key, std::optional<T> const& value)
{
    if (value)
        body[key] = *value;
}

Dict tranche(std::optional<SwitchExecutionEntryModel> const& entry)
{
    auto object = Dict::object();
    if (entry) {
        put(object, "sensexLevelForSwitch", entry->sensexLevelForSwitch);
        put(object, "switchPercentage", entry->switchPercentage);
    }
    return object;
}

std::optional<std::string> readRegisteredId(Dict const& data)
{
    return data.is_object() ? dict::string(data, "data") : std::nullopt;
}

}

Dict FlexIndexDataController::requestDictionary(FlexIndexRequestModel const& flexIndexRequestModel)
{
    auto const& request = flexIndexRequestModel;
    Dict body { { "formType", "FLEXINDEX" } };
    put(body, "id", request.transactionId);
    if (auto const& distributor = request.distributorModel) {
        put(body, "euinName", distributor->euinName);
        put(body, "euinCode", distributor->euinCode);
        put(body, "brokerCode", distributor->arnNumber);
        put(body, "euinOpted", distributor->euinOpted);
        put(body, "subBrokerArn", distributor->subBrokerARN);
        put(body, "subBrokerCode", distributor->subBrokerCode);
    }
    if (auto const& source = request.sourceSchemeModel) {
        put(body, "folioNumber", source->folioNumber);
        put(body, "sourceScheme", source->schemeCode);
    }
    if (auto const& target = request.purchaseSchemeModel) {
        put(body, "targetScheme", target->schemeCode);
        body["dividendOption"] = "Y";
        put(body, "amountForRegistration", target->amount);
    }
    if (auto const& investment = request.flexIndexInvestmentModel) {
        body["switchExecutionDetails"] = Dict {
            { "firstSwitchExecutionEntry", tranche(investment->firstSwitchExecutionEntry) },
            { "secondSwitchExecutionEntry", tranche(investment->secondSwitchExecutionEntry) },
            { "thirdSwitchExecutionEntry", tranche(investment->thirdSwitchExecutionEntry) },
            { "fourthSwitchExecutionEntry", tranche(investment->fourthSwitchExecutionEntry) },
        };
        put(body, "investmentMode", investment->investmentMode);
    }
    return body;
}

rx::Observable<FlexIndexValidationReply> FlexIndexDataController::schemeValidation(std::string const& schemeCode,
    TransactType, std::string const& folioNumber)
{
    return baseDataController.request<FlexIndexValidationModel>(post(EndPointUrl::flexIndexValidation,
        Dict { { "transactionType", "FLEXINDEX" }, { "schemeCode", schemeCode }, { "folioNo", folioNumber } }),
        readModel<FlexIndexValidationModel>);
}

rx::Observable<SaveFlexIndexReply> FlexIndexDataController::saveFlexIndexTransaction(FlexIndexRequestModel const& request)
{
    return baseDataController.request<SaveTransactionResponseModel>(
        post(EndPointUrl::saveFlexIndexTransaction, requestDictionary(request)), readModel<SaveTransactionResponseModel>);
}

rx::Observable<ApproveFlexIndexReply> FlexIndexDataController::approveFlexIndexTransaction(FlexIndexRequestModel const& request)
{
    return baseDataController.request<std::string>(
        post(EndPointUrl::approveFlexIndexTransaction, requestDictionary(request)), readRegisteredId);
}

}
