/*
 * Feeds the instant-redemption review from its own copy of the request: display rows are derived
 * from it on demand, and the same copy is what gets saved or approved. Both replies pass through
 * the shared review state before the caller sees them.
 */
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/InstantRedeemReviewViewModel.h"

#include "app/Modules/InitiateTransaction/InstantRedeem/DataController/MakeInstanrRedeemTransactionAPI.h"
#include "platform/json/Dict.h"

namespace plenwick {

// Without a request the model is parsed from an empty JSON object, and a default one is used if
// that parse yields nothing.
InstantRedeemReviewViewModel::InstantRedeemReviewViewModel(std::optional<InstantRedeemModel> model)
    : RedemptionReviewState(model ? *model : InstantRedeemModel::fromDict(Dict::object()).value_or(InstantRedeemModel {}))
{
}

InstantRedeemSchemeCellVM InstantRedeemReviewViewModel::sourceSchemeViewModel() const
{
    return { redeemRequestModel.sourceSchemeModel.value_or(InstantRedeemSourceSchemeModel {}) };
}

BankViewModel InstantRedeemReviewViewModel::bankCellViewModel() const
{
    return { redeemRequestModel.bankModel.value_or(BankModel {}) };
}

rx::Observable<StatusReply> InstantRedeemReviewViewModel::saveTransaction(std::shared_ptr<MakeInstanrRedeemTransactionAPI> const& API)
{
    return takeSave(API->saveInstantRedeem(redeemRequestModel));
}

rx::Observable<StatusReply> InstantRedeemReviewViewModel::approveTransaction(std::shared_ptr<MakeInstanrRedeemTransactionAPI> const& API)
{
    return takeApproval(API->approveInstantRedeem(redeemRequestModel));
}

}
