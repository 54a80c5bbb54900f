#include "app/Modules/SystematicCorner/DataController/SCDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

namespace plenwick {

SystematicCornerAPI::~SystematicCornerAPI() = default;

static APIRequest post(EndPointUrl endPoint, Dict const& parameters)
{
    return { .endPoint = endPoint, .method = RequestMethod::post, .parameters = parameters, .encoding = RequestEncoding::JSONEncoding };
}

rx::Observable<SCListReply> SCDataController::systematicCornersList(Dict const& parameters)
{
    return baseDataController().request<SCListModel>(post(EndPointUrl::systematicCornerList, parameters), readModel<SCListModel>);
}

rx::Observable<CancelTransactionReply> SCDataController::cancelActiveTransaction(Dict const& parameters)
{
    return baseDataController()
        .request<std::string>(post(EndPointUrl::transactionCancel, parameters),
            [](Dict const& data) { return dict::string(data, "trnxActionMsg"); })
        .map([](Reply<std::string> const& reply) {
            return CancelTransactionReply { reply.success, reply.success && reply.payload ? *reply.payload : reply.message, std::nullopt };
        });
}

rx::Observable<SystematicSummaryReply> SCDataController::systematicTransactionSummary(Dict const& parameters)
{
    return baseDataController().request<SystematicTransactionSummaryModel>(post(EndPointUrl::systematicSummary, parameters),
        [](Dict const& data) -> std::optional<SystematicTransactionSummaryModel> {
            auto const* summary = dict::member(data, "summary");
            if (!summary || !summary->is_object())
                return std::nullopt;
            return SystematicTransactionSummaryModel::fromDict(*summary);
        });
}

}
