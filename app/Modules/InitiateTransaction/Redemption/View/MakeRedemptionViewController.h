// MakeRedemptionViewController.h - the first screen of the redemption flow.
#pragma once

#include "app/Helper/CancelAction.h"
#include "app/Helper/HomeAction.h"
#include "app/Helper/TabInitializer.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace plenwick {

class MakeRedemptionViewModel;

/// The redemption wizard, opened from the transaction-type chooser in its modal stack. It starts
/// from its view model's request: the holding's folio and scheme when the chooser had them.
class MakeRedemptionViewController : public ui::ViewController, public CancelAction, public HomeAction, public TabInitializer {
public:
    MakeRedemptionViewController();
    ~MakeRedemptionViewController() override;

    /// Set by the chooser only when it is opened from a holding; built empty when the view loads without one.
    std::shared_ptr<MakeRedemptionViewModel> viewModel;
    /// The pre-filled folio and scheme, if any.
    ui::Label* holdingLabel = nullptr;

    void viewDidLoad() override;
    /// Asks before the flow is left.
    void cancelAction();
    void homeAction();
};

}
