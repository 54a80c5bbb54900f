// MakeRedemptionViewModel.h - the redemption wizard: source scheme, value, then payout bank.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeRedeemTransactionAPI;

/// Holds the redemption being built; Next and Save copy the shown page's part into it, Save
/// stores it.
class MakeRedemptionViewModel : public TransactionWizardViewModel {
public:
    /// The wizard's request; built from an empty dictionary when none is given.
    explicit MakeRedemptionViewModel(std::optional<RedeemModel> modelObj);
    ~MakeRedemptionViewModel() override;

    RedeemModel redeemRequestModel;

    void bind(Input const& input, std::shared_ptr<MakeRedeemTransactionAPI> const& API);
    /// The source-scheme page ("Switch"), the value page and the bank page ("Redemption").
    void viewControllers();
    /// The shown page's part becomes the request's; the other parts keep theirs.
    void updateMakeRedeemRequestModel();
    /// Whether the value page holds limits of a scheme of type exactly "LIQUID".
    bool isLiquidTargetScheme() const;
};

}
