// MakeSTPViewController.h - the first screen of the STP and flex STP flow.
#pragma once

#include "app/Helper/CancelAction.h"
#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/HomeAction.h"
#include "app/Helper/TabInitializer.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace plenwick {

class MakeSTPViewModel;

/// The STP and flex STP wizard, opened from the transaction-type chooser in its modal stack. It
/// starts from its view model's request: the holding's folio and scheme when the chooser had them.
class MakeSTPViewController : public ui::ViewController, public CancelAction, public HomeAction, public TabInitializer {
public:
    MakeSTPViewController();
    ~MakeSTPViewController() override;

    /// Set by the chooser before the push; built empty when the view loads without one.
    std::shared_ptr<MakeSTPViewModel> viewModel;
    /// stp or flexSTP: what the wizard is for; set by the chooser before the push.
    TransactType transactionType = TransactType::stp;
    /// Shows the kind of plan.
    ui::Label* titleLabel = nullptr;
    /// The pre-filled folio and scheme, if any.
    ui::Label* holdingLabel = nullptr;

    void viewDidLoad() override;
    /// Asks before the flow is left.
    void cancelAction();
    void homeAction();
};

}
