/*
 * Backs the switch review with one held request, a copy of the given one or an empty one. The
 * accessors read single parts out of it for the cells, while saving and approving both send it
 * whole and pass the resulting stream through the base class.
 */
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SwitchReviewViewModel.h"

#include "app/Modules/InitiateTransaction/Switch/DataController/MakeSwitchTransactionAPI.h"
#include "platform/json/Dict.h"

namespace plenwick {

SwitchReviewViewModel::SwitchReviewViewModel(std::optional<SwitchModel> model)
    : RedemptionReviewState(model ? *model : SwitchModel::fromDict(Dict::object()).value_or(SwitchModel {}))
{
}

DistributorViewModel SwitchReviewViewModel::distributorViewModel() const
{
    // value_or hands over a copy, so a cell already built does not follow later changes to the
    // request.
    return { redeemRequestModel.distributorModel.value_or(DistributorModel {}) };
}

SourceSchemeViewModel SwitchReviewViewModel::sourceSchemeViewModel() const
{
    return { redeemRequestModel.sourceSchemeModel.value_or(SourceSchemeModel {}) };
}

TargetSchemeCellViewModel SwitchReviewViewModel::targetSchemeViewModel() const
{
    return { redeemRequestModel.targetSchemeModel.value_or(TargetSchemeModel {}) };
}

rx::Observable<StatusReply> SwitchReviewViewModel::saveTransaction(std::shared_ptr<MakeSwitchTransactionAPI> const& API)
{
    return takeSave(API->saveSwitch(redeemRequestModel));
}

rx::Observable<StatusReply> SwitchReviewViewModel::approveTransaction(std::shared_ptr<MakeSwitchTransactionAPI> const& API)
{
    return takeApproval(API->approveSwitch(redeemRequestModel));
}

}
