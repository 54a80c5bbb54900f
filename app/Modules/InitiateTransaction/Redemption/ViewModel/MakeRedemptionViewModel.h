// MakeRedemptionViewModel.h - the redemption wizard: source scheme, value, then payout bank.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardFlow.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeRedeemTransactionAPI;

/// Holds the redemption being built; Next and Save collect the shown page's part into it, Save
/// stores it.
class MakeRedemptionViewModel : public WizardFlow<RedeemModel> {
public:
    /// The wizard's request; built from an empty dictionary when none is given.
    explicit MakeRedemptionViewModel(std::optional<RedeemModel> modelObj);

    /// The flow's request under the wizard's own name.
    RedeemModel& redeemRequestModel = request;

    void bind(Input const& input, std::shared_ptr<MakeRedeemTransactionAPI> const& API);
    /// The shown page's part becomes the request's; the other parts keep theirs.
    void updateMakeRedeemRequestModel() { collectShownPage(); }
};

}
