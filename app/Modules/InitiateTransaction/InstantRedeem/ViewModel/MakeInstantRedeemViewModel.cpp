/*
 * Starts the instant-redemption wizard from a given request or an empty one, and hands the shared
 * flow its save call and the member that holds the transaction id.
 */
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/MakeInstantRedeemViewModel.h"

#include "app/Modules/InitiateTransaction/InstantRedeem/DataController/MakeInstanrRedeemTransactionAPI.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/SelectBankViewModel.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeInstantRedeemViewModel::MakeInstantRedeemViewModel(std::optional<InstantRedeemModel> modelObj)
    : WizardFlow(modelObj ? *modelObj : InstantRedeemModel::fromDict(Dict::object()).value_or(InstantRedeemModel {}))
{
}


void MakeInstantRedeemViewModel::bind(Input const& input, std::shared_ptr<MakeInstanrRedeemTransactionAPI> const& API)
{
    // The lambda reads `request` when it runs, so a save sends what the pages have collected by
    // then. It captures `this`, so the view model must outlive the bound streams.
    bindFlow(input, [this, API] { return API->saveInstantRedeem(request); }, &InstantRedeemModel::transactionId);
}

std::optional<BankModel> MakeInstantRedeemViewModel::matchingBank(BankModel const& bank, std::vector<BankViewModel> const& rows)
{
    return SelectBankViewModel::matchingBank(bank, rows);
}

}
