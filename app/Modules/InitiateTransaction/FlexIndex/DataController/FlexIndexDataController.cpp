/*
 * Builds the bodies of the flex-index validation, save and approval calls and posts them through
 * the shared data controller. Save and approval both take their body from requestDictionary, so
 * the same request gives the same body, and they differ in endpoint, key and the function that
 * reads the reply. What is sent comes from the arguments and fixed values alone.
 */
#include "app/Modules/InitiateTransaction/FlexIndex/DataController/FlexIndexDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/InitiateTransaction/Common/DataController/RequestBody.h"
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexRequestModel.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeFlexIndexTransactionAPI::~MakeFlexIndexTransactionAPI() = default;

namespace {

// An absent entry gives an empty object, and an entry with just a percentage gives an object with
// that one key, so a tranche keeps its place in the body however little of it is filled in.
Dict tranche(std::optional<SwitchExecutionEntryModel> const& entry)
{
    auto object = Dict::object();
    if (entry) {
        putIfPresent(object, "sensexLevelForSwitch", entry->sensexLevelForSwitch);
        putIfPresent(object, "switchPercentage", entry->switchPercentage);
    }
    return object;
}

// Data that is not an object yields nullopt, without trying a lookup on it.
std::optional<std::string> readRegisteredId(Dict const& data)
{
    return data.is_object() ? dict::string(data, "data") : std::nullopt;
}

}

Dict FlexIndexDataController::requestDictionary(FlexIndexRequestModel const& flexIndexRequestModel)
{
    auto const& request = flexIndexRequestModel;
    Dict body { { "formType", "FLEXINDEX" } };
    putIfPresent(body, "id", request.transactionId);
    // update overwrites keys already in the body, so the order of the parts matters: where two of
    // them write the same key, the later one wins.
    if (auto const& distributor = request.distributorModel)
        body.update(toDict(*distributor));
    if (auto const& source = request.sourceSchemeModel)
        body.update(toDict(*source, { "sourceScheme" }));
    // Unlike the distributor and source parts, the target is not merged whole; just its scheme
    // code and amount are taken from it.
    if (auto const& target = request.purchaseSchemeModel) {
        putIfPresent(body, "targetScheme", target->schemeCode);
        body["dividendOption"] = "Y";
        putIfPresent(body, "amountForRegistration", target->amount);
    }
    // Without an investment part the whole "switchExecutionDetails" key is left out, as opposed to
    // being sent with four empty tranches.
    if (auto const& investment = request.flexIndexInvestmentModel) {
        body["switchExecutionDetails"] = Dict {
            { "firstSwitchExecutionEntry", tranche(investment->firstSwitchExecutionEntry) },
            { "secondSwitchExecutionEntry", tranche(investment->secondSwitchExecutionEntry) },
            { "thirdSwitchExecutionEntry", tranche(investment->thirdSwitchExecutionEntry) },
            { "fourthSwitchExecutionEntry", tranche(investment->fourthSwitchExecutionEntry) },
        };
        putIfPresent(body, "investmentMode", investment->investmentMode);
    }
    return body;
}

rx::Observable<FlexIndexValidationReply> FlexIndexDataController::schemeValidation(std::string const& schemeCode,
    TransactType, std::string const& folioNumber, std::string const& targetSchemeCode)
{
    // The transaction type is fixed, whatever type the caller passes.
    Dict parameters { { "transactionType", "FLEXINDEX" }, { "schemeCode", schemeCode }, { "folioNo", folioNumber } };
    // An empty target code leaves the key out, so no empty text is sent for it.
    if (!targetSchemeCode.empty())
        parameters["targetScheme"] = targetSchemeCode;
    return baseDataController().request<FlexIndexValidationModel>(jsonPost(EndPointUrl::flexIndexValidation, std::move(parameters)),
        readModel<FlexIndexValidationModel>);
}

rx::Observable<SaveFlexIndexReply> FlexIndexDataController::saveFlexIndexTransaction(FlexIndexRequestModel const& request)
{
    // The save key travels beside the body and is not one of its fields, so the body stays the
    // same as the approval's.
    return baseDataController().request<SaveTransactionResponseModel>(
        savePost(EndPointUrl::saveFlexIndexTransaction, requestDictionary(request), request.saveKey), readModel<SaveTransactionResponseModel>);
}

rx::Observable<ApproveFlexIndexReply> FlexIndexDataController::approveFlexIndexTransaction(FlexIndexRequestModel const& request)
{
    // Approval goes out under approvalKey, separate from the save key, and its reply is reduced to
    // one text, the value under "data".
    return baseDataController().request<std::string>(
        approvalPost(EndPointUrl::approveFlexIndexTransaction, requestDictionary(request), request.approvalKey), readRegisteredId);
}

}
