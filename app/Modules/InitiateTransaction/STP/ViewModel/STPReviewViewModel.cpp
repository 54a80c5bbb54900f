/*
 * Holds the review's own copy of the plan, gives it its keys, and sends it to be saved or
 * approved. The row view models are built from that copy's parts. Saving and approving share its
 * transactionId by reference, so an id written by one is there for the other.
 */
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPReviewViewModel.h"

#include "app/Helper/RandomIdentifier.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionReviewSupport.h"
#include "app/Modules/InitiateTransaction/STP/DataController/MakeSTPTransactionAPI.h"
#include "platform/json/Dict.h"

namespace plenwick {

STPReviewViewModel::STPReviewViewModel(std::optional<STPRequestModel> model)
    : stpRequestModel(model ? *model : STPRequestModel::fromDict(Dict::object()).value_or(STPRequestModel {}))
{
    // The review's key: a retry of one body is sent under one key, a changed body under another.
    stpRequestModel.approvalKey = makeRandomIdentifier();
    // The flow's save key, or one of the review's own when it came without one.
    ensureSaveKey(stpRequestModel);
}

// Like the three getters below, this copies the part as it is at the call; a missing part becomes
// a default one, so the row can still be built.
DistributorViewModel STPReviewViewModel::distributorViewModel() const
{
    return { stpRequestModel.distributorModel.value_or(DistributorModel {}) };
}

SourceSchemeViewModel STPReviewViewModel::sourceSchemeViewModel() const
{
    return { stpRequestModel.sourceSchemeModel.value_or(SourceSchemeModel {}) };
}

STPTargetSchemeCellViewModel STPReviewViewModel::targetSchemeViewModel() const
{
    return { stpRequestModel.targetSchemeModel.value_or(STPTargetSchemeModel {}) };
}

STPTransferOptionCellViewModel STPReviewViewModel::transferOptionCellVM() const
{
    return { stpRequestModel.transferOptionModel.value_or(STPTransferOptionModel {}) };
}

void STPReviewViewModel::bind(rx::Observable<rx::Unit> const& saveTaps, std::shared_ptr<MakeSTPTransactionAPI> const& API)
{
    // The callbacks read stpRequestModel when they run, not when bind is called, so a save carries
    // an id stored by an earlier one. They capture this, so the view model must outlive the
    // subscriptions.
    saveObserverable = reviewSaveStream(saveTaps,
        {
            .save = [this, API] { return API->saveSTPTransaction(stpRequestModel); },
            .transactionId = [this]() -> std::optional<std::string>& { return stpRequestModel.transactionId; },
            .idTaken = [this](std::string const& transactionId) {
                if (savedTransactionIdTaken)
                    savedTransactionIdTaken(transactionId);
            },
        },
        inProgress);
}

rx::Observable<StatusReply> STPReviewViewModel::initiateTransaction(std::shared_ptr<MakeSTPTransactionAPI> const& API)
{
    // Here the plan is handed over at the call itself, so later changes to stpRequestModel need a
    // new call.
    return approvalStream(API->approveSTPTransaction(stpRequestModel),
        [this]() -> std::optional<std::string>& { return stpRequestModel.transactionId; });
}

}
