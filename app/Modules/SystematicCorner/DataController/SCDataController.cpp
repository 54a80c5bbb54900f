/*
 * Sends the plan list, cancellation and summary requests as JSON POSTs through the base data
 * controller, each with a reader that turns the reply's data into a typed payload. The list reads
 * the whole data object as its model; the other two pick one member out of it.
 */
#include "app/Modules/SystematicCorner/DataController/SCDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/BaseDataController/RequestBody.h"
#include "platform/json/Dict.h"

namespace plenwick {

SystematicCornerAPI::~SystematicCornerAPI() = default;

rx::Observable<SCListReply> SCDataController::systematicCornersList(Dict const& parameters)
{
    return baseDataController().request<SCListModel>(jsonPost(EndPointUrl::systematicCornerList, parameters), readModel<SCListModel>);
}

rx::Observable<CancelTransactionReply> SCDataController::cancelActiveTransaction(Dict const& parameters)
{
    return baseDataController()
        .request<std::string>(jsonPost(EndPointUrl::transactionCancel, parameters),
            [](Dict const& data) { return dict::string(data, "trnxActionMsg"); })
        .map([](Reply<std::string> const& reply) {
            // The action text arrives as the payload and moves to the message here: a success with
            // "trnxActionMsg" of "Done" replies with the message "Done". A failure, or a success
            // without that text, keeps the reply's message.
            return CancelTransactionReply { reply.success, reply.success && reply.payload ? *reply.payload : reply.message, std::nullopt };
        });
}

rx::Observable<SystematicSummaryReply> SCDataController::systematicTransactionSummary(Dict const& parameters)
{
    return baseDataController().request<SystematicTransactionSummaryModel>(jsonPost(EndPointUrl::systematicSummary, parameters),
        [](Dict const& data) -> std::optional<SystematicTransactionSummaryModel> {
            auto const* summary = dict::member(data, "summary");
            // Returning nothing lets a caller tell a missing summary from one whose fields are all
            // empty.
            if (!summary || !summary->is_object())
                return std::nullopt;
            return SystematicTransactionSummaryModel::fromDict(*summary);
        });
}

}
