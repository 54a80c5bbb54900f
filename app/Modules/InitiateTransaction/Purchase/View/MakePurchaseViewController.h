// MakePurchaseViewController.h - the purchase wizard's screen.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"

#include <memory>

namespace plenwick {

class MakePurchaseTransactionAPI;
class MakePurchaseViewModel;

/// The distributor page, then the scheme page; after the scheme page the cut-off notice when it
/// applies, then the review with a copy of the request.
class MakePurchaseViewController : public WizardPageHost {
public:
    MakePurchaseViewController();
    ~MakePurchaseViewController() override;

    std::shared_ptr<MakePurchaseViewModel> viewModel;
    TransactType transactionType = TransactType::purchase;
    bool isSavedTransaction = false;
    /// Where saves go.
    std::shared_ptr<MakePurchaseTransactionAPI> API;

    void viewDidLoad() override;

    /// The distributor page ("Switch"), told whether the purchase was saved, and the scheme page
    /// ("Purchase").
    void viewControllers();
    void popUpConditon() override;
    void summaryView();
};

}
