// RedemptionReviewState.h - what the redemption and instant-redemption reviews do with their
// copy of the request when it is saved and approved.
#pragma once

#include "app/Helper/RandomIdentifier.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Schedulers.h"

#include <functional>
#include <memory>
#include <string>

namespace plenwick {

/// Holds a review's request, with an approval key of its own. A save reply's id becomes the request's (a reply without one keeps
/// the known id) and is told to `savedTransactionIdTaken`; a successful approval's id becomes the
/// request's. Replies come on the main queue, shared with a replay of the latest, and a late one
/// is dropped once the review is gone.
template<class Request>
class RedemptionReviewState {
public:
    explicit RedemptionReviewState(Request request)
        : redeemRequestModel(std::move(request))
    {
        // The review's key: a retry of one body is sent under one key, a changed body under another.
        redeemRequestModel.approvalKey = makeRandomIdentifier();
        // The flow's save key, or one of the review's own when it came without one.
        ensureSaveKey(redeemRequestModel);
    }
    RedemptionReviewState(RedemptionReviewState const&) = delete;
    RedemptionReviewState& operator=(RedemptionReviewState const&) = delete;

    Request redeemRequestModel;
    /// Told each saved id this review obtains, so the wizard's request keeps it too.
    std::function<void(std::string const&)> savedTransactionIdTaken;

protected:
    rx::Observable<StatusReply> takeSave(rx::Observable<SaveTransactionReply> const& call)
    {
        std::weak_ptr<RedemptionReviewState*> alive = self_;
        return call.observeOn(rx::MainScheduler::instance)
            .map([alive](SaveTransactionReply const& reply) {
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

    rx::Observable<StatusReply> takeApproval(rx::Observable<Reply<std::string>> const& call)
    {
        std::weak_ptr<RedemptionReviewState*> alive = self_;
        return call.observeOn(rx::MainScheduler::instance)
            .map([alive](Reply<std::string> const& reply) {
                auto self = alive.lock();
                if (self && reply.success && reply.payload)
                    (*self)->redeemRequestModel.transactionId = reply.payload;
                return StatusReply { reply.success, reply.message, std::nullopt };
            })
            .shareReplay(1);
    }

private:
    std::shared_ptr<RedemptionReviewState*> self_ = std::make_shared<RedemptionReviewState*>(this);
};

}
