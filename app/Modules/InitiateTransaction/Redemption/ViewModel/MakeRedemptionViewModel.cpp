#include "app/Modules/InitiateTransaction/Redemption/ViewModel/MakeRedemptionViewModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

MakeRedemptionViewModel::MakeRedemptionViewModel(std::optional<RedeemModel> modelObj)
    : redeemModel(modelObj ? *modelObj : RedeemModel::fromDict(Dict::object()).value_or(RedeemModel {}))
{
}

MakeRedemptionViewModel::~MakeRedemptionViewModel() = default;

}
