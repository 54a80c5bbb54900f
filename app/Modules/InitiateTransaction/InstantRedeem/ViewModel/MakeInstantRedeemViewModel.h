// MakeInstantRedeemViewModel.h - the instant redemption wizard's state.
#pragma once

#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"

#include <optional>

namespace plenwick {

/// Keeps the request the instant redemption wizard builds.
class MakeInstantRedeemViewModel {
public:
    explicit MakeInstantRedeemViewModel(std::optional<InstantRedeemModel> modelObj);
    ~MakeInstantRedeemViewModel();

    /// The wizard's request; none for a wizard started empty.
    std::optional<InstantRedeemModel> instantRedeemModel;
};

}
