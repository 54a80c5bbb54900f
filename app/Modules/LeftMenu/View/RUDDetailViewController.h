// RUDDetailViewController.h - one folio's unclaimed redemptions and dividends for one scheme.
#pragma once

#include "platform/ui/ViewController.h"

#include <memory>

namespace plenwick {

class RUDDetailsViewModel;

/// The opener sets the view model's folio number and scheme code before the push.
// FIXME: the list of unclaimed amounts and its request are not built yet; the screen shows
// only its header.
class RUDDetailViewController : public ui::ViewController {
public:
    RUDDetailViewController();
    ~RUDDetailViewController() override;

    std::shared_ptr<RUDDetailsViewModel> viewModel;
};

}
