// MakeSipViewController.h - the SIP wizard's screen.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"

#include <memory>

namespace plenwick {

class MakeSIPTransactionAPI;
class MakeSipViewModel;

/// The distributor page, the scheme page and the instalment page; Next on the last pushes the
/// review with a copy of the request. The opener sets `viewModel` (and `isSavedTransaction`)
/// before the push.
class MakeSipViewController : public WizardPageHost {
public:
    MakeSipViewController();
    ~MakeSipViewController() override;

    std::shared_ptr<MakeSipViewModel> viewModel;
    TransactType transactionType = TransactType::sip;
    /// True for a re-initiated saved or favourite SIP.
    bool isSavedTransaction = false;
    /// Where saves go.
    std::shared_ptr<MakeSIPTransactionAPI> API;

    void viewDidLoad() override;

    /// The distributor page ("Switch"), told whether the SIP was saved, then the scheme and the
    /// instalment page ("SIP"); the instalments are checked against the scheme page's limits.
    void viewControllers();
    void popUpConditon() override;
};

}
