/*
 * Gives the shared wizard flow its DTP request, either the one passed in or an empty one, and its
 * save call.
 */
#include "app/Modules/InitiateTransaction/DTP/ViewModel/MakeDTPViewModel.h"

#include "app/Modules/InitiateTransaction/DTP/DataController/MakeDTPTransactionAPI.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeDTPViewModel::MakeDTPViewModel(std::optional<DTPRequestModel> modelObj)
    : WizardFlow(modelObj ? *modelObj : DTPRequestModel::fromDict(Dict::object()).value_or(DTPRequestModel {}))
{
}


void MakeDTPViewModel::bind(Input const& input, std::shared_ptr<MakeDTPTransactionAPI> const& API)
{
    // The lambda reads the request whenever it runs, so a save sends the plan as it stands at that
    // moment.
    bindFlow(input, [this, API] { return API->saveDTPTransaction(request); }, &DTPRequestModel::transactionId);
}

}
