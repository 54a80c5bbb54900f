/*
 * Seeds the redemption flow with the given request, or an empty one, and binds its save to the
 * API.
 */
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/MakeRedemptionViewModel.h"

#include "app/Modules/InitiateTransaction/Redemption/DataController/MakeRedeemTransactionAPI.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeRedemptionViewModel::MakeRedemptionViewModel(std::optional<RedeemModel> modelObj)
    : WizardFlow(modelObj ? *modelObj : RedeemModel::fromDict(Dict::object()).value_or(RedeemModel {}))
{
}


void MakeRedemptionViewModel::bind(Input const& input, std::shared_ptr<MakeRedeemTransactionAPI> const& API)
{
    // `request` is read when the call runs, not at binding.
    bindFlow(input, [this, API] { return API->saveRedeem(request); }, &RedeemModel::transactionId);
}

}
