// MakeSwitchViewController.h - the switch wizard's screen.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"
#include "app/Shell/TabInitializer.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeSwitchTransactionAPI;
class MakeSwitchViewModel;
class TargetSchemeViewController;

/// The distributor, source-scheme, target-scheme and amount pages; after the amount page the
/// cut-off notice when it applies (a target that is not liquid, inside the NAV window), then the
/// review with a copy of the request. Opened by the transaction-type chooser and the saved
/// transactions, with a view model of their request, or none for an empty one.
class MakeSwitchViewController : public WizardPageHost, public TabInitializer {
public:
    MakeSwitchViewController();
    ~MakeSwitchViewController() override;

    std::shared_ptr<MakeSwitchViewModel> viewModel;
    /// Where saves go.
    std::shared_ptr<MakeSwitchTransactionAPI> API;
    TransactType transactionType = TransactType::switchTrans;

    void initViewModel(std::optional<SwitchModel> model);
    void viewDidLoad() override;

    /// The distributor and source pages, the target and amount pages, all from "Switch"; the
    /// amount is checked against the target page's limits.
    void viewControllers();
    void popUpConditon() override;
    void summaryView();

private:
    /// The target page, whose scheme type decides the cut-off notice.
    std::shared_ptr<TargetSchemeViewController> targetPage_;
};

}
