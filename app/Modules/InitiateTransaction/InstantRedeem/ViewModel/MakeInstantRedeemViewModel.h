// MakeInstantRedeemViewModel.h - the instant-redemption wizard: folio and scheme, amount, then
// payout bank.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardFlow.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/BankViewModel.h"

#include <memory>
#include <optional>
#include <vector>

namespace plenwick {

class MakeInstanrRedeemTransactionAPI;

/// Holds the instant redemption being built; Next and Save collect the shown page's part into
/// it, Save stores it.
class MakeInstantRedeemViewModel : public WizardFlow<InstantRedeemModel> {
public:
    /// The wizard's request; built from an empty dictionary when none is given.
    explicit MakeInstantRedeemViewModel(std::optional<InstantRedeemModel> modelObj);

    /// The flow's request under the wizard's own name.
    InstantRedeemModel& redeemRequestModel = request;

    void bind(Input const& input, std::shared_ptr<MakeInstanrRedeemTransactionAPI> const& API);
    /// The shown page's part becomes the request's; the other parts keep theirs.
    void updateMakeInstantRedeemRequestModel() { collectShownPage(); }

    /// The row of `rows` that is `bank`, by payout id, else by account number with IFSC code;
    /// none unless exactly one row matches.
    static std::optional<BankModel> matchingBank(BankModel const& bank, std::vector<BankViewModel> const& rows);
};

}
