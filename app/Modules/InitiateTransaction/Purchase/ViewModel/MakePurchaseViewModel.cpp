/*
 * Starts the purchase wizard from a given or an empty request and gives the generic flow what is
 * particular to a purchase: the save call and the member for the saved id.
 */
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/MakePurchaseViewModel.h"

#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakePurchaseViewModel::MakePurchaseViewModel(std::optional<PurchaseRequestModel> modelObj)
    : WizardFlow(modelObj ? *modelObj : PurchaseRequestModel::fromDict(Dict::object()).value_or(PurchaseRequestModel {}))
{
}


void MakePurchaseViewModel::bind(Input const& input, std::shared_ptr<MakePurchaseTransactionAPI> const& API)
{
    // The request is read when the save runs, not at binding. The lambda holds a plain pointer, so
    // this object must outlive the flow's subscriptions.
    bindFlow(input, [this, API] { return API->savePurchaseTransaction(request); }, &PurchaseRequestModel::transactionId);
}

bool MakePurchaseViewModel::isLiquidTargetScheme() const
{
    return request.purchaseSchemeModel && request.purchaseSchemeModel->schemeType == std::optional<std::string>("LIQUID");
}

}
