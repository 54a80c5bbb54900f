/*
 * Starts the shared wizard flow from a given plan or a fresh one, and gives it a save call that
 * reads `request` when it runs, so the latest edits go out.
 */
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/MakeFlexIndexViewModel.h"

#include "app/Modules/InitiateTransaction/FlexIndex/DataController/MakeFlexIndexTransactionAPI.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeFlexIndexViewModel::MakeFlexIndexViewModel(std::optional<FlexIndexRequestModel> modelObj)
    : WizardFlow(modelObj ? *modelObj : FlexIndexRequestModel::fromDict(Dict::object()).value_or(FlexIndexRequestModel {}))
{
}


void MakeFlexIndexViewModel::bind(Input const& input, std::shared_ptr<MakeFlexIndexTransactionAPI> const& API)
{
    bindFlow(input, [this, API] { return API->saveFlexIndexTransaction(request); }, &FlexIndexRequestModel::transactionId);
}

}
