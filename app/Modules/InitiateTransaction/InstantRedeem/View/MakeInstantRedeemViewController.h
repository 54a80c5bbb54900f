// MakeInstantRedeemViewController.h - the instant-redemption wizard's screen.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"
#include "app/Shell/TabInitializer.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeInstanrRedeemTransactionAPI;
class MakeInstantRedeemViewModel;
struct InstantRedeemModel;

/// The folio and scheme page, the amount page and the payout bank page in its instant mode;
/// after the bank page the review at once (no cut-off notice). Opened by the transaction-type
/// chooser and the saved transactions, with a view model of their request, or none for an
/// empty one. Save shows no overlay, only its message.
class MakeInstantRedeemViewController : public WizardPageHost, public TabInitializer {
public:
    MakeInstantRedeemViewController();
    ~MakeInstantRedeemViewController() override;

    std::shared_ptr<MakeInstantRedeemViewModel> viewModel;
    /// Where saves go.
    std::shared_ptr<MakeInstanrRedeemTransactionAPI> API;

    void initViewModel(std::optional<InstantRedeemModel> model);
    void viewDidLoad() override;

    /// The folio and scheme page and the amount page ("InstantRedeem"), the bank page
    /// ("Redemption") in its instant mode with the folio page's banks.
    void viewControllers();
    /// Next on the bank page: the review.
    void popUpConditon() override;
    void summaryView();
};

}
