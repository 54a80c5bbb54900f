/*
 * Saves a reviewed purchase from its own copy of the request. Construction sets the keys sent with
 * it; each tap then sends the copy as it stands, and the reply's transaction id is taken into the
 * copy and passed to the wizard. A later save therefore goes out with that id.
 */
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseReviewViewModel.h"

#include "app/Helper/RandomIdentifier.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"
#include "platform/json/Dict.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

PurchaseReviewViewModel::PurchaseReviewViewModel(std::optional<PurchaseRequestModel> model)
    : requestModel(model ? *model : PurchaseRequestModel::fromDict(Dict::object()).value_or(PurchaseRequestModel {}))
{
    // The review's key: a retry of one body is sent under one key, a changed body under another.
    requestModel.approvalKey = makeRandomIdentifier();
    // The flow's save key, or one of the review's own when it came without one.
    ensureSaveKey(requestModel);
}

void PurchaseReviewViewModel::bind(rx::Observable<rx::Unit> const& saveTaps, std::shared_ptr<MakePurchaseTransactionAPI> const& API)
{
    rx::ActivityIndicator activity;
    inProgress = activity.asObservable();
    // Sharing makes several subscribers use one save per tap; without it each would send its own.
    // Nothing is replayed, so subscribe before the first tap. The lambdas use this object
    // directly, so it must outlive the subscriptions.
    saveObserverable = saveTaps
                           .flatMapLatest([this, API, activity](rx::Unit) {
                               return API->savePurchaseTransaction(requestModel)
                                   .observeOn(rx::MainScheduler::instance)
                                   .trackActivity(activity);
                           })
                           .map([this](SaveTransactionReply const& reply) {
                               // Runs before the status is emitted, so whoever receives the status
                               // already finds the id in the request.
                               TransactionWizardViewModel::takeSavedTransactionId(requestModel.transactionId, reply);
                               if (requestModel.transactionId && savedTransactionIdTaken)
                                   savedTransactionIdTaken(*requestModel.transactionId);
                               return StatusReply { reply.success, reply.message, std::nullopt };
                           })
                           .share();
}

}
