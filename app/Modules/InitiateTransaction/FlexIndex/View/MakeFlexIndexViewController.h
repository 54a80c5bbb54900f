// MakeFlexIndexViewController.h - the flex-index wizard's screen.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"

#include <memory>

namespace plenwick {

class MakeFlexIndexTransactionAPI;
class MakeFlexIndexViewModel;

/// The distributor, source, target and investment pages; after the last, the review with a
/// copy of the request. Opened from the transaction-type chooser (with the holding's folio and
/// scheme when it has them) or from a saved item.
class MakeFlexIndexViewController : public WizardPageHost {
public:
    MakeFlexIndexViewController();
    ~MakeFlexIndexViewController() override;

    /// Set by the opener before the view loads; a fresh plan when none is set.
    std::shared_ptr<MakeFlexIndexViewModel> viewModel;
    TransactType const transactionType = TransactType::flexIndex;
    /// Where saves go.
    std::shared_ptr<MakeFlexIndexTransactionAPI> API;

    void viewDidLoad() override;

    /// The distributor and source pages ("Switch"), the target and investment pages ("FlexIndex").
    void viewControllers();
    void popUpConditon() override;
};

}
