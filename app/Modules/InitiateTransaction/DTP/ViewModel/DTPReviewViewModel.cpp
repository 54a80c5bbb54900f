/*
 * Keeps the review's own copy of a DTP request and sends it to be saved or approved. Both
 * operations reach that copy through this, so an id obtained by one is in the request the other
 * sends later, and the view model has to live as long as their streams.
 */
#include "app/Modules/InitiateTransaction/DTP/ViewModel/DTPReviewViewModel.h"

#include "app/Helper/RandomIdentifier.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionReviewSupport.h"
#include "app/Modules/InitiateTransaction/DTP/DataController/MakeDTPTransactionAPI.h"
#include "platform/json/Dict.h"

namespace plenwick {

// An approval key that came with the model is replaced, so each review has its own. fromDict gives
// a model even for an empty dictionary; value_or only unwraps its optional.
DTPReviewViewModel::DTPReviewViewModel(std::optional<DTPRequestModel> model)
    : dtpRequestModel(model ? *model : DTPRequestModel::fromDict(Dict::object()).value_or(DTPRequestModel {}))
{
    // The review's key: a retry of one body is sent under one key, a changed body under another.
    dtpRequestModel.approvalKey = makeRandomIdentifier();
    // The flow's save key, or one of the review's own when it came without one.
    ensureSaveKey(dtpRequestModel);
}

DistributorViewModel DTPReviewViewModel::distributorViewModel() const
{
    // A missing part is shown as an empty one, and the request itself stays unchanged.
    return { dtpRequestModel.distributorModel.value_or(DistributorModel {}) };
}

SourceSchemeViewModel DTPReviewViewModel::sourceSchemeViewModel() const
{
    return { dtpRequestModel.sourceSchemeModel.value_or(SourceSchemeModel {}) };
}

TargetSchemeCellViewModel DTPReviewViewModel::targetSchemeViewModel() const
{
    return { dtpRequestModel.targetSchemeModel.value_or(TargetSchemeModel {}) };
}

void DTPReviewViewModel::bind(rx::Observable<rx::Unit> const& saveTaps, std::shared_ptr<MakeDTPTransactionAPI> const& API)
{
    // The save callback reads the request each time it runs, so a repeated save carries the id
    // stored by then. The id is handed over by reference so that the stream can write into the
    // request.
    saveObserverable = reviewSaveStream(saveTaps,
        {
            .save = [this, API] { return API->saveDTPTransaction(dtpRequestModel); },
            .transactionId = [this]() -> std::optional<std::string>& { return dtpRequestModel.transactionId; },
            .idTaken = [this](std::string const& transactionId) {
                // The callback is optional, and calling an empty std::function would throw.
                if (savedTransactionIdTaken)
                    savedTransactionIdTaken(transactionId);
            },
        },
        inProgress);
}

rx::Observable<StatusReply> DTPReviewViewModel::initiateTransaction(std::shared_ptr<MakeDTPTransactionAPI> const& API)
{
    return approvalStream(API->approveDTPTransaction(dtpRequestModel),
        [this]() -> std::optional<std::string>& { return dtpRequestModel.transactionId; });
}

}
