/*
 * Runs the review's two server calls on its own copy of the request; the base class turns replies
 * into statuses and keeps the ids they bring.
 */
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemReviewViewModel.h"

#include "app/Modules/InitiateTransaction/Redemption/DataController/MakeRedeemTransactionAPI.h"
#include "platform/json/Dict.h"

namespace plenwick {

RedeemReviewViewModel::RedeemReviewViewModel(std::optional<RedeemModel> model)
    : RedemptionReviewState(model ? *model : RedeemModel::fromDict(Dict::object()).value_or(RedeemModel {}))
{
}

rx::Observable<StatusReply> RedeemReviewViewModel::saveTransaction(std::shared_ptr<MakeRedeemTransactionAPI> const& API)
{
    return takeSave(API->saveRedeem(redeemRequestModel));
}

rx::Observable<StatusReply> RedeemReviewViewModel::approveTransaction(std::shared_ptr<MakeRedeemTransactionAPI> const& API)
{
    // The request passed here already carries the id an earlier save reply brought.
    return takeApproval(API->approveRedeem(redeemRequestModel));
}

}
