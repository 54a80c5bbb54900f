// MakeSTPViewController.h - the STP and flex STP wizard's screen.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"
#include "app/Shell/TabInitializer.h"
#include "platform/ui/Outlet.h"

#include <memory>
#include <optional>

namespace ui {
class Label;
}

namespace plenwick {

class MakeSTPTransactionAPI;
class MakeSTPViewModel;

/// The distributor, source, target and transfer-option pages, then the review with a copy of
/// the request. Openers call `initViewModel` before the push; without it the wizard starts a
/// fresh plain STP.
class MakeSTPViewController : public WizardPageHost, public TabInitializer {
public:
    MakeSTPViewController();
    ~MakeSTPViewController() override;

    std::shared_ptr<MakeSTPViewModel> viewModel;
    /// stp or flexSTP.
    TransactType transactionType = TransactType::stp;
    /// "Make STP" or "Make Flex STP".
    ui::Outlet<ui::Label> headerLabel { this, "headerLabel" };
    /// Where saves go.
    std::shared_ptr<MakeSTPTransactionAPI> API;

    /// The view model over `model` (an empty plan when none), and the model's type (stp when
    /// none).
    void initViewModel(std::optional<STPRequestModel> model);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    /// The distributor and source pages ("Switch"), the target and transfer-option pages
    /// ("STP"); the transfer option follows the target page's limits and changes.
    void viewControllers();
    void popUpConditon() override;
};

}
