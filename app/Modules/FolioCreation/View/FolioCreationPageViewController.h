// FolioCreationPageViewController.h - the new-folio wizard's screen.
#pragma once

#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/LoginAndRegistration/Model/InvestorProfileModel.h"
#include "platform/ui/ViewController.h"

#include <optional>

namespace plenwick {

/// The wizard's state: the folio being created, the profile for its header, for self or a minor.
struct FolioCreationPageViewModel {
    CreateFolioModel createFolioModel;
    std::optional<InvestorProfileModel> investorProfile;
    bool isMinor = false;
};

/// For now holds what its opener gives it; its pages come with folio creation.
class FolioCreationPageViewController : public ui::ViewController {
public:
    FolioCreationPageViewController();
    ~FolioCreationPageViewController() override;

    std::optional<FolioCreationPageViewModel> viewModel;

    /// A new view model over `modelObj` (a new folio when none), the profile and the minor flag;
    /// called before the push.
    void updateData(std::optional<CreateFolioModel> modelObj, std::optional<InvestorProfileModel> investorProfile, bool isMinor);
};

}
