// MakeFlexIndexViewController.h - the first screen of the flex-index flow.
#pragma once

#include "app/Helper/CancelAction.h"
#include "app/Helper/HomeAction.h"
#include "app/Helper/TabInitializer.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace plenwick {

class MakeFlexIndexViewModel;

/// The flex-index wizard, opened from the transaction-type chooser in its modal stack. It starts
/// from its view model's request: the holding's folio and scheme when the chooser had them.
class MakeFlexIndexViewController : public ui::ViewController, public CancelAction, public HomeAction, public TabInitializer {
public:
    MakeFlexIndexViewController();
    ~MakeFlexIndexViewController() override;

    /// Set by the chooser only when it is opened from a holding; built empty when the view loads without one.
    std::shared_ptr<MakeFlexIndexViewModel> viewModel;
    /// The pre-filled folio and scheme, if any.
    ui::Label* holdingLabel = nullptr;

    void viewDidLoad() override;
    /// Asks before the flow is left.
    void cancelAction();
    void homeAction();
};

}
