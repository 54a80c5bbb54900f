/*
 * Holds the review's own request, turns its parts into row view models and sends it, either as a
 * save or for approval. A reply may write a transaction id back into the request, so the next call
 * carries that id. Replies are moved to the main scheduler before they touch the model. The
 * streams hold `this`, so the view model has to outlive their subscriptions.
 */
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexReviewViewModel.h"

#include "app/Helper/RandomIdentifier.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/DataController/MakeFlexIndexTransactionAPI.h"
#include "platform/json/Dict.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

FlexIndexReviewViewModel::FlexIndexReviewViewModel(std::optional<FlexIndexRequestModel> model)
    : flexIndexRequestModel(model ? *model : FlexIndexRequestModel::fromDict(Dict::object()).value_or(FlexIndexRequestModel {}))
{
    // The review's key: a retry of one body is sent under one key, a changed body under another.
    flexIndexRequestModel.approvalKey = makeRandomIdentifier();
    // The flow's save key, or one of the review's own when it came without one.
    ensureSaveKey(flexIndexRequestModel);
}

std::optional<DistributorViewModel> FlexIndexReviewViewModel::distributorViewModel() const
{
    if (!flexIndexRequestModel.distributorModel)
        return std::nullopt;
    return DistributorViewModel { *flexIndexRequestModel.distributorModel };
}

std::optional<SourceSchemeViewModel> FlexIndexReviewViewModel::sourceSchemeViewModel() const
{
    if (!flexIndexRequestModel.sourceSchemeModel)
        return std::nullopt;
    return SourceSchemeViewModel { *flexIndexRequestModel.sourceSchemeModel };
}

std::optional<PurchaseSchemeCellViewModel> FlexIndexReviewViewModel::schemeCellViewModel() const
{
    auto const& request = flexIndexRequestModel;
    if (!request.purchaseSchemeModel)
        return std::nullopt;
    // The folio comes from the source scheme, not from the target; without one the row gets an
    // empty text.
    auto folio = request.sourceSchemeModel ? request.sourceSchemeModel->folioNumber : std::nullopt;
    return PurchaseSchemeCellViewModel { *request.purchaseSchemeModel, folio.value_or("") };
}

std::optional<FlexIndexInvestmentCellViewModel> FlexIndexReviewViewModel::investmentCellViewModel() const
{
    auto const& request = flexIndexRequestModel;
    if (!request.flexIndexInvestmentModel)
        return std::nullopt;
    // A copy, so the amount put in for display does not enter the stored request. With a target
    // amount of 50000 the row reads "₹ 50000.0"; without a target it reads "₹ 0.0", whatever
    // amount the investment held.
    auto investment = *request.flexIndexInvestmentModel;
    investment.amount = request.purchaseSchemeModel ? request.purchaseSchemeModel->amount : std::nullopt;
    return FlexIndexInvestmentCellViewModel { investment };
}

void FlexIndexReviewViewModel::bind(rx::Observable<rx::Unit> const& saveTaps, std::shared_ptr<MakeFlexIndexTransactionAPI> const& API)
{
    rx::ActivityIndicator activity;
    inProgress = activity.asObservable();
    // Each tap reads the request afresh, so a save made after an id was taken sends that id.
    // share() keeps it to one request per tap however many subscribe, and it replays nothing to a
    // late subscriber.
    saveObserverable = saveTaps
                           .flatMapLatest([this, API, activity](rx::Unit) {
                               return API->saveFlexIndexTransaction(flexIndexRequestModel)
                                   .observeOn(rx::MainScheduler::instance)
                                   .trackActivity(activity);
                           })
                           .map([this](SaveTransactionReply const& reply) {
                               TransactionWizardViewModel::takeSavedTransactionId(flexIndexRequestModel.transactionId, reply);
                               // The test is on the id held, not on this reply, so the callback
                               // can be told the same id again, even after a failed save.
                               if (flexIndexRequestModel.transactionId && savedTransactionIdTaken)
                                   savedTransactionIdTaken(*flexIndexRequestModel.transactionId);
                               return StatusReply { reply.success, reply.message, std::nullopt };
                           })
                           .share();
}

rx::Observable<StatusReply> FlexIndexReviewViewModel::initiateTransaction(std::shared_ptr<MakeFlexIndexTransactionAPI> const& API)
{
    // The API is called at once with the request as it stands; shareReplay gives a second
    // subscriber the same reply without running the map again.
    return API->approveFlexIndexTransaction(flexIndexRequestModel)
        .observeOn(rx::MainScheduler::instance)
        .map([this](ApproveFlexIndexReply const& reply) {
            // A failed reply, or one without a payload, leaves the id as it was.
            if (reply.success && reply.payload)
                flexIndexRequestModel.transactionId = *reply.payload;
            return StatusReply { reply.success, reply.message, std::nullopt };
        })
        .shareReplay(1);
}

}
