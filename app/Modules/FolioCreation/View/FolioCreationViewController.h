// FolioCreationViewController.h - the entry of new-folio creation: for self or for a minor.
#pragma once

#include "app/Helper/Logout.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/FolioCreation/ViewModel/FolioCreationViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/ViewController.h"

#include <optional>

namespace plenwick {

/// Lets the investor choose a folio for self or for a minor, and offers logout. The profile
/// fetch gives it the fetched profile before showing it.
class FolioCreationViewController : public ui::ViewController, public Logout, public ToastMessage {
public:
    FolioCreationViewController();
    ~FolioCreationViewController() override;

    ui::Button* selfButton = nullptr;
    ui::Button* minorButton = nullptr;
    bool isMinor = false;
    std::optional<FolioCreationViewModel> folioCreationViewModel;

    void selfButtonTapped();
    void minorButtonTapped();
    void logoutButtonTapped();

    rx::DisposeBag disposeBag;

protected:
    rx::DisposeBag& logoutDisposeBag() override { return disposeBag; }

private:
    void showChoice();
};

}
