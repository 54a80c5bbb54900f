// MakeRedemptionViewController.h - the redemption wizard's screen.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"
#include "app/Shell/TabInitializer.h"

#include <memory>

namespace plenwick {

class MakeRedeemTransactionAPI;
class MakeRedemptionViewModel;
class RedeemSelectValueViewController;

/// The source-scheme page, the value page and the payout bank page; after the bank page the
/// cut-off notice when it applies (a scheme that is not liquid, inside the NAV window), then the
/// review with a copy of the request. Opened by the transaction-type chooser and the saved
/// transactions, with a view model of their request, or none for an empty one.
class MakeRedemptionViewController : public WizardPageHost, public TabInitializer {
public:
    MakeRedemptionViewController();
    ~MakeRedemptionViewController() override;

    std::shared_ptr<MakeRedemptionViewModel> viewModel;
    /// Where saves go.
    std::shared_ptr<MakeRedeemTransactionAPI> API;

    void viewDidLoad() override;

    /// The source-scheme page ("Switch"), the value page and the bank page ("Redemption").
    void viewControllers();
    void popUpConditon() override;
    void summaryView();

private:
    /// The value page, whose limits tell whether the scheme is liquid.
    std::shared_ptr<RedeemSelectValueViewController> valuePage_;
};

}
