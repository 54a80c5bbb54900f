// FolioCreationViewController.h - the entry of new-folio creation: for self or for a minor.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/ViewModel/FolioCreationViewModel.h"
#include "app/Shell/Logout.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>

namespace plenwick {

class UpdateFolioAPI;

/// Lets the investor choose a folio for self or for a minor, and offers logout. The profile
/// fetch gives it the fetched profile before showing it. Proceed fetches the unfinished folio and
/// opens the wizard in first-login mode on it; a failed fetch stays here, so Proceed tries again.
class FolioCreationViewController : public ui::ViewController, public Logout, public ToastMessage {
public:
    FolioCreationViewController();
    ~FolioCreationViewController() override;

    ui::Outlet<ui::Button> selfButton { this, "selfButton" };
    ui::Outlet<ui::Button> minorButton { this, "minorButton" };
    bool isMinor = false;
    std::optional<FolioCreationViewModel> folioCreationViewModel;

    /// Made on the first Proceed unless a test gave one.
    std::shared_ptr<UpdateFolioAPI> API;
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;

    void viewDidLoad() override;
    void selfMinorAction(ui::Button* sender);
    void proceedAction();
    void logoutAction();

    rx::DisposeBag disposeBag;

protected:
    rx::DisposeBag& logoutDisposeBag() override { return disposeBag; }

private:
    void folioCreaionView(std::optional<CreateFolioModel> createFolio);
};

}
