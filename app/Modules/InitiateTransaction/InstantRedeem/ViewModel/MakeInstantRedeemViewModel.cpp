#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/MakeInstantRedeemViewModel.h"

namespace plenwick {

MakeInstantRedeemViewModel::MakeInstantRedeemViewModel(std::optional<InstantRedeemModel> modelObj)
    : instantRedeemModel(modelObj)
{
}

MakeInstantRedeemViewModel::~MakeInstantRedeemViewModel() = default;

}
