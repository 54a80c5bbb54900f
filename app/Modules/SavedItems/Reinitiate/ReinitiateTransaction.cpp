/*
 * Fetches a saved transaction by id and rebuilds it as the request model of the flow it came from.
 * The view model calls the API and moves the reply to the main scheduler; the data controller
 * sends the request and lets modelObject pick the model by type code. The code is not sent to the
 * server.
 */
#include "app/Modules/SavedItems/Reinitiate/ReinitiateTransaction.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

ReinitiateTransaction::~ReinitiateTransaction() = default;

namespace {

// These models' fromDict may fail, and that failure is passed on as none instead of a half-filled
// variant.
template<class Model>
std::optional<ReinitiatedModel> build(Dict const& dictValues)
{
    if (auto model = Model::fromDict(dictValues))
        return ReinitiatedModel { std::move(*model) };
    return std::nullopt;
}

}

std::optional<ReinitiatedModel> ReinitiateDataController::modelObject(std::string const& type, Dict const& dictValues)
{
    if (type == "REDEMPTION")
        return build<RedeemModel>(dictValues);
    if (type == "PURCHASE")
        return build<PurchaseRequestModel>(dictValues);
    if (type == "SIP")
        return build<SipRequestModel>(dictValues);
    // Both codes share one request model, so the variant alone does not tell which of them was
    // asked for.
    if (type == "STP" || type == "FLEXSTP")
        return build<STPRequestModel>(dictValues);
    if (type == "SWP")
        return build<SWPRequestModel>(dictValues);
    if (type == "SWITCH")
        return build<SwitchModel>(dictValues);
    if (type == "FLEXINDEX")
        return build<FlexIndexRequestModel>(dictValues);
    if (type == "DTP")
        return build<DTPRequestModel>(dictValues);
    // The instant-redemption codes the lists use all reopen the one flow with its record.
    if (type == "INSTANTACCESSFACILITY" || type == "INSTANTREDEMPTION" || type == "INSTANTREDEEM")
        return build<InstantRedeemModel>(dictValues);
    return std::nullopt;
}

// An unknown type code still costs a request, since the code is looked at only once the body has
// arrived.
rx::Observable<ReinitiateReply> ReinitiateDataController::reinitiateData(std::string const& transactionId, std::string const& type)
{
    if (transactionId.empty())
        return rx::just(ReinitiateReply { false, genericFailureMessage, std::nullopt });
    // The type is captured by value because the parser outlives this call. A body that is not an
    // object gives none before any model reads it.
    return baseDataController().request<ReinitiatedModel>(
        { .endPoint = EndPointUrl::transactionInfo, .method = RequestMethod::get, .parameters = Dict::object(), .encoding = RequestEncoding::URLEncoding,
            .pathSegments = { transactionId, "false" } },
        [type](Dict const& data) { return data.is_object() ? modelObject(type, data) : std::nullopt; });
}

rx::Observable<ReinitiateReply> ReinitiateViewModel::reinitiateData(std::shared_ptr<ReinitiateTransaction> const& API, std::string const& transactionId,
    std::string const& type) const
{
    return API->reinitiateData(transactionId, type).observeOn(rx::MainScheduler::instance);
}

}
