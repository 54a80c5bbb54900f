// MakeSwitchViewController.h - the switch wizard's screen.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/View/CutOffDelegate.h"
#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"
#include "app/Shell/TabInitializer.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeSwitchTransactionAPI;
class MakeSwitchViewModel;

/// The distributor, source-scheme, target-scheme and amount pages; after the amount page the
/// cut-off notice when it applies (a target that is not liquid, inside the NAV window), then the
/// review with a copy of the request. Opened by the transaction-type chooser and the saved
/// transactions, with a view model of their request, or none for an empty one.
class MakeSwitchViewController : public WizardPageHost, public CutOffDelegate, public TabInitializer {
public:
    MakeSwitchViewController();
    ~MakeSwitchViewController() override;

    std::shared_ptr<MakeSwitchViewModel> viewModel;
    /// Where saves go.
    std::shared_ptr<MakeSwitchTransactionAPI> API;
    TransactType transactionType = TransactType::switchTrans;

    void initViewModel(std::optional<SwitchModel> model);
    void viewDidLoad() override;
    void okButtonClicked() override;

    void initializePageViewController();
    void dataBinding();
    std::shared_ptr<ui::ViewController> nextViewController() override;
    void popUpConditon() override;
    void summaryView();
};

}
