#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemReviewViewModel.h"

#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/DataController/MakeRedeemTransactionAPI.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

RedeemReviewViewModel::RedeemReviewViewModel(std::optional<RedeemModel> model)
    : redeemRequestModel(model ? *model : RedeemModel::fromDict(Dict::object()).value_or(RedeemModel {}))
{
}

rx::Observable<StatusReply> RedeemReviewViewModel::saveTransaction(std::shared_ptr<MakeRedeemTransactionAPI> const& API)
{
    std::weak_ptr<RedeemReviewViewModel*> alive = self_;
    return API->saveRedeem(redeemRequestModel)
        .observeOn(rx::MainScheduler::instance)
        .map([alive](SaveRedeemReply const& reply) {
            if (auto self = alive.lock()) {
                auto& review = **self;
                TransactionWizardViewModel::takeSavedTransactionId(review.redeemRequestModel.transactionId, reply);
                if (review.redeemRequestModel.transactionId && review.savedTransactionIdTaken)
                    review.savedTransactionIdTaken(*review.redeemRequestModel.transactionId);
            }
            return StatusReply { reply.success, reply.message, std::nullopt };
        })
        .shareReplay(1);
}

rx::Observable<StatusReply> RedeemReviewViewModel::approveTransaction(std::shared_ptr<MakeRedeemTransactionAPI> const& API)
{
    std::weak_ptr<RedeemReviewViewModel*> alive = self_;
    return API->approveRedeem(redeemRequestModel)
        .observeOn(rx::MainScheduler::instance)
        .map([alive](ApproveRedeemReply const& reply) {
            auto self = alive.lock();
            if (self && reply.success && reply.payload)
                (*self)->redeemRequestModel.transactionId = reply.payload;
            return StatusReply { reply.success, reply.message, std::nullopt };
        })
        .shareReplay(1);
}

}
