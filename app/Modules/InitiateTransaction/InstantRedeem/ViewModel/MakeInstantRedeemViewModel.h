// MakeInstantRedeemViewModel.h - the instant-redemption wizard: folio and scheme, amount, then
// payout bank.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/BankViewModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class MakeInstanrRedeemTransactionAPI;

/// Holds the instant redemption being built; Next and Save copy the shown page's part into it,
/// Save stores it.
class MakeInstantRedeemViewModel : public TransactionWizardViewModel {
public:
    /// The wizard's request; built from an empty dictionary when none is given.
    explicit MakeInstantRedeemViewModel(std::optional<InstantRedeemModel> modelObj);
    ~MakeInstantRedeemViewModel() override;

    InstantRedeemModel redeemRequestModel;

    void bind(Input const& input, std::shared_ptr<MakeInstanrRedeemTransactionAPI> const& API);
    /// The folio and scheme page and the amount page ("InstantRedeem"), the bank page ("Redemption").
    void viewControllers();
    /// The shown page's part becomes the request's; the other parts keep theirs.
    void updateMakeInstantRedeemRequestModel();
    /// The chosen scheme's maximum for the amount page, rounded to two places ("5000.0");
    /// "0.0" without one.
    std::string maxAmount() const;
    /// The chosen folio's payout banks, from the first page's list (none without one). The
    /// request's bank becomes the row of the same payout id, or of the same account number and
    /// IFSC code, when exactly one row matches; otherwise it is cleared, so the investor picks
    /// again.
    std::vector<BankViewModel> bankViewModels();

    /// The row of `rows` that is `bank`, by payout id, else by account number with IFSC code;
    /// none unless exactly one row matches.
    static std::optional<BankModel> matchingBank(BankModel const& bank, std::vector<BankViewModel> const& rows);
};

}
