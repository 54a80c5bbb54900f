/*
 * Keeps the review's own copy of the plan, hands its parts to the rows, and saves and approves
 * from that copy. The constructor sets both request keys before anything can be sent. Save and
 * approval work on the same `transactionId`, so an id obtained by one is there for the other.
 */
#include "app/Modules/InitiateTransaction/SWP/ViewModel/SWPReviewViewModel.h"

#include "app/Helper/RandomIdentifier.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionReviewSupport.h"
#include "app/Modules/InitiateTransaction/SWP/DataController/MakeSWPTransactionAPI.h"
#include "platform/json/Dict.h"

namespace plenwick {

SWPReviewViewModel::SWPReviewViewModel(std::optional<SWPRequestModel> model)
    : swpRequestModel(model ? *model : SWPRequestModel::fromDict(Dict::object()).value_or(SWPRequestModel {}))
{
    // The review's key: a retry of one body is sent under one key, a changed body under another.
    swpRequestModel.approvalKey = makeRandomIdentifier();
    // The flow's save key, or one of the review's own when it came without one.
    ensureSaveKey(swpRequestModel);
}

SourceSchemeViewModel SWPReviewViewModel::sourceSchemeViewModel() const
{
    // An absent part becomes a default model, so the row can still be built.
    return { swpRequestModel.sourceSchemeModel.value_or(SourceSchemeModel {}) };
}

SWPTransferOptionCellViewModel SWPReviewViewModel::transferOptionCellVM() const
{
    return { swpRequestModel.transferOptionModel.value_or(SWPTransferOptionModel {}) };
}

BankViewModel SWPReviewViewModel::bankCellViewModel() const
{
    return { swpRequestModel.bankModel.value_or(BankModel {}) };
}

void SWPReviewViewModel::bind(rx::Observable<rx::Unit> const& saveTaps, std::shared_ptr<MakeSWPTransactionAPI> const& API)
{
    // `saveObserverable` has no value until this runs. The lambdas hold `this`, so the view model
    // must outlive the stream.
    saveObserverable = reviewSaveStream(saveTaps,
        {
            .save = [this, API] { return API->saveSWPTransaction(swpRequestModel); },
            .transactionId = [this]() -> std::optional<std::string>& { return swpRequestModel.transactionId; },
            .idTaken = [this](std::string const& transactionId) {
                // The callback is optional; without one the id is kept in this copy only.
                if (savedTransactionIdTaken)
                    savedTransactionIdTaken(transactionId);
            },
        },
        inProgress);
}

rx::Observable<StatusReply> SWPReviewViewModel::initiateTransaction(std::shared_ptr<MakeSWPTransactionAPI> const& API)
{
    // The API is called here and now with the plan as it stands, whereas Save calls it inside a
    // lambda that reads the plan when it runs.
    return approvalStream(API->approveSWPTransaction(swpRequestModel),
        [this]() -> std::optional<std::string>& { return swpRequestModel.transactionId; });
}

}
