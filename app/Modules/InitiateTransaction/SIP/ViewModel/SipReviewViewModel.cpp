/*
 * Saves and approves a SIP from the review's own copy of the request. The constructor sets the
 * keys, bind turns each tap into a save, and initiateTransaction starts the approval. Both pass on
 * the copy as it stands at that moment, and both may write an id back into it, so an id taken from
 * a save reply is there for a later approval.
 */
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipReviewViewModel.h"

#include "app/Helper/RandomIdentifier.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "platform/json/Dict.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

// Without a model the request is read from an empty object, and default-built if that reading
// yields nothing.
SipReviewViewModel::SipReviewViewModel(std::optional<SipRequestModel> model)
    : sipRequestModel(model ? *model : SipRequestModel::fromDict(Dict::object()).value_or(SipRequestModel {}))
{
    // The review's key: a retry of one body is sent under one key, a changed body under another.
    sipRequestModel.approvalKey = makeRandomIdentifier();
    // The flow's save key, or one of the review's own when it came without one.
    ensureSaveKey(sipRequestModel);
}

PaymentModeEnum SipReviewViewModel::paymentMode() const
{
    auto const& payment = sipRequestModel.paymentInfoModel;
    return payment && payment->paymentMode == std::optional<std::string>(rawValue(PaymentModeEnum::emendate))
        ? PaymentModeEnum::emendate
        : PaymentModeEnum::otm;
}

int SipReviewViewModel::numberOfCell() const
{
    auto const& instalments = sipRequestModel.transferOptionModel;
    return instalments && instalments->sipTopUpModel ? 6 : 5;
}

void SipReviewViewModel::bind(rx::Observable<rx::Unit> const& saveTaps, std::shared_ptr<MakeSIPTransactionAPI> const& API)
{
    rx::ActivityIndicator activity;
    inProgress = activity.asObservable();
    // Shared, so one tap sends one save however many subscribers there are. The request is read at
    // the tap, not at bind, so edits made in between are sent.
    saveObserverable = saveTaps
                           .flatMapLatest([this, API, activity](rx::Unit) {
                               return API->saveSipTransaction(sipRequestModel).observeOn(rx::MainScheduler::instance).trackActivity(activity);
                           })
                           .map([this](SaveSipReply const& reply) {
                               // The id is taken first, so the callback finds it already in the
                               // request. The callback runs on each reply while an id is held,
                               // even an unsuccessful one, so it must bear the same id twice.
                               TransactionWizardViewModel::takeSavedTransactionId(sipRequestModel.transactionId, reply);
                               if (sipRequestModel.transactionId && savedTransactionIdTaken)
                                   savedTransactionIdTaken(*sipRequestModel.transactionId);
                               return StatusReply { reply.success, reply.message, std::nullopt };
                           })
                           .share();
}

rx::Observable<SipApproveReply> SipReviewViewModel::initiateTransaction(std::shared_ptr<MakeSIPTransactionAPI> const& API)
{
    return API->approveSipTransaction(sipRequestModel)
        .observeOn(rx::MainScheduler::instance)
        .map([this](SipApproveReply const& reply) {
            // The payload decides here, not `success`: a reply without one leaves the request as
            // it was.
            if (reply.payload) {
                // An approval without an id keeps the id the request was saved under.
                if (reply.payload->transactionId)
                    sipRequestModel.transactionId = reply.payload->transactionId;
                sipRequestModel.responseModel = reply.payload;
            }
            return reply;
        })
        .shareReplay(1);
}

}
