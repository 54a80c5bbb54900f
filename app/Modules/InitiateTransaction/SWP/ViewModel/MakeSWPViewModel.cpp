/*
 * Starts the wizard flow from the given plan, or from one read out of an empty object, and
 * supplies its SWP save call. The call reads `request` when it runs, not when it is bound.
 */
#include "app/Modules/InitiateTransaction/SWP/ViewModel/MakeSWPViewModel.h"

#include "app/Modules/InitiateTransaction/SWP/DataController/MakeSWPTransactionAPI.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeSWPViewModel::MakeSWPViewModel(std::optional<SWPRequestModel> modelObj)
    : WizardFlow(modelObj ? *modelObj : SWPRequestModel::fromDict(Dict::object()).value_or(SWPRequestModel {}))
{
}


void MakeSWPViewModel::bind(Input const& input, std::shared_ptr<MakeSWPTransactionAPI> const& API)
{
    bindFlow(input, [this, API] { return API->saveSWPTransaction(request); }, &SWPRequestModel::transactionId);
}

}
