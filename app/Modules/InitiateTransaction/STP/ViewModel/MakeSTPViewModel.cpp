/*
 * Starts the wizard from the given plan or an empty one and ties its save to the API, sending the
 * request as it stands when the save runs.
 */
#include "app/Modules/InitiateTransaction/STP/ViewModel/MakeSTPViewModel.h"

#include "app/Modules/InitiateTransaction/STP/DataController/MakeSTPTransactionAPI.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakeSTPViewModel::MakeSTPViewModel(std::optional<STPRequestModel> modelObj)
    : WizardFlow(modelObj ? *modelObj : STPRequestModel::fromDict(Dict::object()).value_or(STPRequestModel {}))
{
}


void MakeSTPViewModel::bind(Input const& input, std::shared_ptr<MakeSTPTransactionAPI> const& API)
{
    bindFlow(input, [this, API] { return API->saveSTPTransaction(request); }, &STPRequestModel::transactionId);
}

}
