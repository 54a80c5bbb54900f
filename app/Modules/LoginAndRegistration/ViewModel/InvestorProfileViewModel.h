// InvestorProfileViewModel.h - the display forms of the investor's name.
#pragma once

#include "app/Modules/LoginAndRegistration/Model/InvestorProfileModel.h"
#include "platform/ui/AttributedString.h"

#include <string>

namespace plenwick {

/// Wraps a profile and gives its name as the screens show it.
struct InvestorProfileViewModel {
    explicit InvestorProfileViewModel(InvestorProfileModel investorProfileModel);

    InvestorProfileModel investorProfileModel;

    /// First, middle and last name, each present part trimmed and followed by one blank (a
    /// present but empty part adds a blank too); "" when no part is present. The same rule
    /// makes the stored investor name.
    std::string name() const;
    /// `name()` then "!", all upper case ("ASHA RAO !").
    std::string fullName() const;
    /// The home screen's greeting: the localised "Welcome" and a blank in grey, then the
    /// name capitalised and underlined in near black, both in "Roboto-Regular" 21.
    ui::AttributedString attributtedName() const;
};

}
