// ChangeDividendViewController.h - the change of a holding's dividend option.
#pragma once

#include "platform/ui/ViewController.h"

#include <memory>

namespace plenwick {

class ChangeDividendViewModel;

/// Opened from the transaction-type chooser; shows the holding's folio and scheme when it came
/// with them.
class ChangeDividendViewController : public ui::ViewController {
public:
    ChangeDividendViewController();
    ~ChangeDividendViewController() override;

    /// Set by the chooser only when it is opened from a holding; built empty when the view
    /// loads without one.
    std::shared_ptr<ChangeDividendViewModel> viewModel;
    ui::Label* holdingLabel = nullptr;

    void viewDidLoad() override;
};

}
