// FolioResetDetailsViewController.h - the OTP that confirms a change of a folio's e-mail or mobile.
#pragma once

#include "app/Modules/Profile/View/ProfileResetOtpViewController.h"

#include <optional>
#include <string>

namespace plenwick {

/// Both requests name the folio the opener sets in `folioNumber` (none is sent as ""). A
/// confirmed change returns to the second screen of the stack, the folio's details.
class FolioResetDetailsViewController final : public ProfileResetOtpViewController {
public:
    FolioResetDetailsViewController();
    ~FolioResetDetailsViewController() override;

    std::optional<std::string> folioNumber;

protected:
    OtpConfirmStreams makeViewModel() override;
    /// Pops to the second screen; a stack of fewer than two pops to its root.
    void leaveAfterConfirmation(ui::NavigationController& navigation) override;
};

}
