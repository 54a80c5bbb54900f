// MakeSipViewController.h - the SIP wizard's screen.
#pragma once

#include "app/Helper/CancelAction.h"
#include "app/Helper/HomeAction.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace ui {
class Label;
}

namespace plenwick {

class MakeSipViewModel;

/// For now shows the folio it was opened for; the opener sets both properties before the push.
class MakeSipViewController : public ui::ViewController, public CancelAction, public HomeAction {
public:
    MakeSipViewController();
    ~MakeSipViewController() override;

    std::shared_ptr<MakeSipViewModel> viewModel;
    /// True for a re-initiated saved or favourite SIP.
    bool isSavedTransaction = false;
    ui::Label* holdingLabel = nullptr;

    void viewDidLoad() override;
    void cancelAction();
    void homeAction();
};

}
