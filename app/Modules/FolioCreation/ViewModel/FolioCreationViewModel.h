// FolioCreationViewModel.h - what folio creation starts from.
#pragma once

#include "app/Modules/LoginAndRegistration/Model/InvestorProfileModel.h"

#include <optional>

namespace plenwick {

/// The signed-in investor's profile, carried into folio creation.
struct FolioCreationViewModel {
    std::optional<InvestorProfileModel> investorProfileModel;
};

}
