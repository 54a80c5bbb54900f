/*
 * Builds the requests for the three switch calls and picks the reader for each reply. Save and
 * approval send the same body from `getParameters` and differ in endpoint, key and reader; the
 * limits request has a small body of its own.
 */
#include "app/Modules/InitiateTransaction/Switch/DataController/SwitchDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/InitiateTransaction/Common/DataController/RequestBody.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"
#include "platform/json/Dict.h"

#include <utility>

namespace plenwick {

// The interface's destructor is defined here, so code that uses the interface must be linked with
// this implementation.
MakeSwitchTransactionAPI::~MakeSwitchTransactionAPI() = default;

Dict SwitchDataController::getParameters(SwitchModel const& model)
{
    Dict body { { "formType", "SWITCH" } };
    putIfPresent(body, "id", model.transactionId);
    // Each part that is present adds its keys to one flat body, and an absent part adds none.
    if (auto const& distributor = model.distributorModel)
        body.update(toDict(*distributor));
    // Source and target are written under different key names, so both schemes fit in the one body
    // without overwriting each other.
    if (auto const& source = model.sourceSchemeModel)
        body.update(toDict(*source, { "switchOutSchemeCode", "switchOutSchemeName" }));
    if (auto const& target = model.targetSchemeModel)
        body.update(toDict(*target, { "switchInSchemeCode", "switchInSchemeName" }));
    if (auto const& value = model.selectAmountModel)
        body.update(toDict(*value));
    return body;
}

rx::Observable<SchemeValidationReply> SwitchDataController::schemeValidation(std::string const& schemeCode, TransactType transactionType,
    std::string const& folio, std::string const& sourceSchemeCode)
{
    Dict parameters { { "schemeCode", schemeCode }, { "folioNo", folio } };
    // An empty source code leaves the key out altogether instead of sending empty text.
    if (!sourceSchemeCode.empty())
        parameters["switchOutSchemeCode"] = sourceSchemeCode;
    APIRequest request { .endPoint = EndPointUrl::switchSchemeValidation,
        .parameters = std::move(parameters),
        .pathSegments = { std::string(value(transactionType)) } };
    return baseDataController().request<SchemeValidationModel>(request, readModel<SchemeValidationModel>);
}

rx::Observable<SaveSwitchReply> SwitchDataController::saveSwitch(SwitchModel const& switchModel)
{
    // The key is passed beside the body, not in it: `getParameters` writes neither `saveKey` nor
    // `approvalKey`.
    auto request = savePost(EndPointUrl::switchSaveTransaction, getParameters(switchModel), switchModel.saveKey);
    return baseDataController().request<SaveTransactionResponseModel>(request, readModel<SaveTransactionResponseModel>);
}

rx::Observable<ApproveSwitchReply> SwitchDataController::approveSwitch(SwitchModel const& switchModel)
{
    auto request = approvalPost(EndPointUrl::switchApproveTransaction, getParameters(switchModel), switchModel.approvalKey);
    // Uses `approvalKey`, so an approval is not sent under the key of the save, even though the
    // two bodies are built alike.
    return baseDataController().request<std::string>(request, readTransactionReference);
}

}
