/*
 * Starts the wizard flow from the given request, or from one read out of an empty object, and
 * gives it the save call.
 */
#include "app/Modules/InitiateTransaction/SIP/ViewModel/MakeSipViewModel.h"

#include "app/Modules/InitiateTransaction/SIP/DataController/MakeSIPTransactionAPI.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeSipViewModel::MakeSipViewModel(std::optional<SipRequestModel> modelObj)
    : WizardFlow(modelObj ? *modelObj : SipRequestModel::fromDict(Dict::object()).value_or(SipRequestModel {}))
{
}


void MakeSipViewModel::bind(Input const& input, std::shared_ptr<MakeSIPTransactionAPI> const& API)
{
    // The request is read when a save runs, not now.
    bindFlow(input, [this, API] { return API->saveSipTransaction(request); }, &SipRequestModel::transactionId);
}

}
