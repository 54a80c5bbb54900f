// FolioOptionViewController.h - the first screen of a purchase or a SIP: which folio.
#pragma once

#include "app/Helper/CancelAction.h"
#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/HomeAction.h"
#include "app/Helper/TabInitializer.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>

namespace plenwick {

class FolioOptionViewModel;

/// Asks for the folio before the purchase or SIP wizard starts; shows the folio of its view
/// model when there is one. The chooser sets both properties before the push.
class FolioOptionViewController : public ui::ViewController, public CancelAction, public HomeAction, public TabInitializer {
public:
    FolioOptionViewController();
    ~FolioOptionViewController() override;

    /// purchase or sip.
    std::optional<TransactType> transactType;
    std::shared_ptr<FolioOptionViewModel> viewModel;

    ui::Label* titleLabel = nullptr;
    /// The chosen folio and, for a holding's pre-fill, its scheme.
    ui::Label* holdingLabel = nullptr;

    void viewDidLoad() override;
    void cancelAction();
    void homeAction();
};

}
