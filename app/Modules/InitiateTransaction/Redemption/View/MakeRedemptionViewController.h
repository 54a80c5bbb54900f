// MakeRedemptionViewController.h - the redemption wizard's screen.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/CutOffDelegate.h"
#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"
#include "app/Shell/TabInitializer.h"

#include <memory>

namespace plenwick {

class MakeRedeemTransactionAPI;
class MakeRedemptionViewModel;

/// The source-scheme page, the value page and the payout bank page; after the bank page the
/// cut-off notice when it applies (a scheme that is not liquid, inside the NAV window), then the
/// review with a copy of the request. Opened by the transaction-type chooser and the saved
/// transactions, with a view model of their request, or none for an empty one.
class MakeRedemptionViewController : public WizardPageHost, public CutOffDelegate, public TabInitializer {
public:
    MakeRedemptionViewController();
    ~MakeRedemptionViewController() override;

    std::shared_ptr<MakeRedemptionViewModel> viewModel;
    /// Where saves go.
    std::shared_ptr<MakeRedeemTransactionAPI> API;

    void viewDidLoad() override;
    void okButtonClicked() override;

    void initializePageViewController();
    void dataBinding();
    std::shared_ptr<ui::ViewController> nextViewController() override;
    void popUpConditon() override;
    void summaryView();
};

}
