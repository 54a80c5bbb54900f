// MakeSWPViewController.h - the SWP wizard's screen.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPRequestModel.h"
#include "app/Shell/TabInitializer.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeSWPTransactionAPI;
class MakeSWPViewModel;

/// The source, transfer-option and payout-bank pages, then the review with a copy of the
/// request. Openers set `viewModel` (or call `initViewModel`) before the push; without it the
/// wizard starts a fresh plan. The payout bank is kept only while the folio and the scheme stay
/// as they were; a change of either fetches the folio's banks again.
class MakeSWPViewController : public WizardPageHost, public TabInitializer {
public:
    MakeSWPViewController();
    ~MakeSWPViewController() override;

    std::shared_ptr<MakeSWPViewModel> viewModel;
    TransactType const transactionType = TransactType::swp;
    /// Where saves go.
    std::shared_ptr<MakeSWPTransactionAPI> API;

    void initViewModel(std::optional<SWPRequestModel> model);

    void viewDidLoad() override;

    /// The source page ("Switch"), the transfer-option page ("SWP") and the payout-bank page
    /// ("Redemption").
    void viewControllers();
    /// Opens the review with a copy of the request.
    void popUpConditon() override;
};

}
