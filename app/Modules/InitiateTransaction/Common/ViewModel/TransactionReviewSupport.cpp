/*
 * Builds the two reply streams of a review: one save per Save tap, and one approval. Both reduce
 * the reply to its success and message, and on the way write the id it brings into the request
 * through the `transactionId` accessor.
 */
#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionReviewSupport.h"

#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

rx::Observable<StatusReply> reviewSaveStream(rx::Observable<rx::Unit> const& saveTaps, ReviewSave flow,
    std::optional<rx::Observable<bool>>& inProgress)
{
    rx::ActivityIndicator activity;
    inProgress = activity.asObservable();
    return saveTaps
        .flatMapLatest([save = flow.save, activity](rx::Unit) {
            return save().observeOn(rx::MainScheduler::instance).trackActivity(activity);
        })
        .map([flow](SaveTransactionReply const& reply) {
            // A reference into the request, so the next call changes the request itself.
            auto& transactionId = flow.transactionId();
            TransactionWizardViewModel::takeSavedTransactionId(transactionId, reply);
            // Tests the id held, not the reply's success: with "A1" held, a failed reply without
            // an id passes "A1" on again.
            if (transactionId && flow.idTaken)
                flow.idTaken(*transactionId);
            return StatusReply { reply.success, reply.message, std::nullopt };
        })
        .share();
}

rx::Observable<StatusReply> approvalStream(rx::Observable<Reply<std::string>> const& approve,
    std::function<std::optional<std::string>&()> transactionId)
{
    return approve.observeOn(rx::MainScheduler::instance)
        .map([transactionId = std::move(transactionId)](Reply<std::string> const& reply) {
            if (reply.success && reply.payload)
                transactionId() = *reply.payload;
            // The replay below lets a late subscriber read this result without approving again.
            return StatusReply { reply.success, reply.message, std::nullopt };
        })
        .shareReplay(1);
}

}
