// ProfileSharedManager.h - the one signed-in profile of the run.
#pragma once

#include "app/Modules/LoginAndRegistration/ViewModel/InvestorProfileViewModel.h"

#include <optional>

namespace plenwick {

/// Holds the profile of the last successful profile fetch; screens only read it. Main
/// thread only.
class ProfileSharedManager {
public:
    /// Made on first use and kept for the run.
    static ProfileSharedManager& shared();

    /// Nothing until a fetch succeeds, and again after a local logout.
    std::optional<InvestorProfileViewModel> profileInvestorViewModel;

    /// Forgets the profile, so that a signed-out investor's PAN, names and token do not stay
    /// in memory; the local logout calls it.
    void clear();
};

}
