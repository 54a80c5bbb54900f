// MakeSWPViewModel.h - the SWP wizard: source, transfer-option and payout-bank pages.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPRequestModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeSWPTransactionAPI;

/// Holds the plan being built; Next and Save copy the shown page into it, Save stores it.
class MakeSWPViewModel : public TransactionWizardViewModel {
public:
    /// A fresh plan (every part present and empty) when none is given.
    explicit MakeSWPViewModel(std::optional<SWPRequestModel> modelObj);
    ~MakeSWPViewModel() override;

    SWPRequestModel swpRequestModel;

    void bind(Input const& input, std::shared_ptr<MakeSWPTransactionAPI> const& API);
    /// The source page ("Switch"), the transfer-option page ("SWP") and the payout-bank page
    /// ("Redemption"), made afresh.
    void viewControllers();
    /// The shown page's part becomes the request's; a page without a view model empties it.
    void updateMakeSWPRequestModel();
};

}
