// MakeRedemptionViewModel.h - the redemption wizard's state.
#pragma once

#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"

#include <optional>

namespace plenwick {

/// Keeps the request the redemption wizard builds.
class MakeRedemptionViewModel {
public:
    explicit MakeRedemptionViewModel(std::optional<RedeemModel> modelObj);
    ~MakeRedemptionViewModel();

    /// The wizard's request; built from an empty dictionary when none is given.
    RedeemModel redeemModel;
};

}
