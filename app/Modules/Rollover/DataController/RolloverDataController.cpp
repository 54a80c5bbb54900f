/*
 * Makes the rollover calls through the shared request pipeline, each pairing an endpoint with a
 * reader that turns the reply's data into models. A reader returns nothing when the data lacks the
 * shape it needs. The scheme reader is strict about its entries, whereas the history reader skips
 * what it can't use.
 */
#include "app/Modules/Rollover/DataController/RolloverDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/InitiateTransaction/Common/DataController/RequestBody.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeRolloverAPI::~MakeRolloverAPI() = default;

namespace {

// An empty list gives an empty vector, which differs from the `nullopt` of a missing one.
std::optional<std::vector<RolloverSchemeModel>> readSchemes(Dict const& data)
{
    auto const* schemes = dict::member(data, "schemes");
    if (!schemes || !schemes->is_array())
        return std::nullopt;
    std::vector<RolloverSchemeModel> models;
    models.reserve(schemes->size());
    for (auto const& scheme : *schemes) {
        // One entry that is not an object rejects the whole list, so no partial choice of schemes
        // is returned.
        if (!scheme.is_object())
            return std::nullopt;
        models.push_back(RolloverSchemeModel::fromDict(scheme));
    }
    return models;
}

std::optional<std::vector<RolloverDetailModel>> readHistory(Dict const& data)
{
    // Tells malformed data from an empty history: an object with neither key still gives an empty
    // list.
    if (!data.is_object())
        return std::nullopt;
    return rolloverHistoryRecords(data);
}

}

std::vector<RolloverDetailModel> rolloverHistoryRecords(Dict const& data)
{
    std::vector<RolloverDetailModel> records;
    // The order of the keys sets the order of the result: "cancelled" holding [A, B] and
    // "registered" holding [C, 7] give A, B, C.
    for (char const* key : { "cancelled", "registered" }) {
        auto const* list = dict::member(data, key);
        if (!list || !list->is_array())
            continue;
        for (auto const& record : *list) {
            if (record.is_object())
                records.push_back(RolloverDetailModel::fromDict(record));
        }
    }
    return records;
}

rx::Observable<RolloverSchemesReply> RolloverDataController::rolloverSchemes()
{
    return baseDataController().request<std::vector<RolloverSchemeModel>>(
        { .endPoint = EndPointUrl::rolloverApplicable, .method = RequestMethod::get, .parameters = Dict::object(),
            .encoding = RequestEncoding::URLEncoding },
        readSchemes);
}

rx::Observable<RolloverCreateReply> RolloverDataController::approveRollover(Dict const& parameters)
{
    // The page's approval key is among the parameters already.
    return baseDataController().request<SaveTransactionResponseModel>(
        approvalPost(EndPointUrl::createRollover, parameters, std::nullopt), readModel<SaveTransactionResponseModel>);
}

rx::Observable<RolloverHistoryReply> RolloverDataController::rolloverHistory(std::string const& folioNumber)
{
    // Although it only reads, this call is a POST with the folio number in a JSON body.
    return baseDataController().request<std::vector<RolloverDetailModel>>(
        { .endPoint = EndPointUrl::getRollovers, .method = RequestMethod::post, .parameters = Dict { { "folioNo", folioNumber } },
            .encoding = RequestEncoding::JSONEncoding },
        readHistory);
}

}
