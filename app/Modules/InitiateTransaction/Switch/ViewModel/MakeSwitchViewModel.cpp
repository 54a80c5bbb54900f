/*
 * Starts the wizard's shared flow on the given request or an empty one, and gives that flow
 * saveSwitch as its save step, called with the request as it stands at that moment.
 */
#include "app/Modules/InitiateTransaction/Switch/ViewModel/MakeSwitchViewModel.h"

#include "app/Modules/InitiateTransaction/Switch/DataController/MakeSwitchTransactionAPI.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeSwitchViewModel::MakeSwitchViewModel(std::optional<SwitchModel> modelObj)
    : WizardFlow(modelObj ? *modelObj : SwitchModel::fromDict(Dict::object()).value_or(SwitchModel {}))
{
}


void MakeSwitchViewModel::bind(Input const& input, std::shared_ptr<MakeSwitchTransactionAPI> const& API)
{
    bindFlow(input, [this, API] { return API->saveSwitch(request); }, &SwitchModel::transactionId);
}

}
