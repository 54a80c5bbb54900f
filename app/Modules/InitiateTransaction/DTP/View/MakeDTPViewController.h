// MakeDTPViewController.h - the DTP wizard's screen.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"
#include "app/Modules/InitiateTransaction/DTP/Model/DTPRequestModel.h"
#include "app/Shell/TabInitializer.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeDTPTransactionAPI;
class MakeDTPViewModel;

/// The distributor, source and target pages, then the review with a copy of the request.
/// Openers call `initViewModel` before the push; without it the wizard starts a fresh plan.
class MakeDTPViewController : public WizardPageHost, public TabInitializer {
public:
    MakeDTPViewController();
    ~MakeDTPViewController() override;

    std::shared_ptr<MakeDTPViewModel> viewModel;
    TransactType transactionType = TransactType::dtp;
    /// Where saves go.
    std::shared_ptr<MakeDTPTransactionAPI> API;

    void initViewModel(std::optional<DTPRequestModel> model);

    void viewDidLoad() override;

    /// The distributor and source pages ("Switch") and the target page ("DTP").
    void viewControllers();
    void popUpConditon() override;
};

}
