// CreateUserIdOtpViewController.h - the existing investor's registration OTP.
#pragma once

#include "app/Modules/LoginAndRegistration/View/RegistrationOtpViewController.h"
#include "platform/ui/Outlet.h"

namespace plenwick {

/// Pushed by the existing investor's user ID screen; Home leaves for the first signed-out
/// screen and rests while the OTP is being verified.
class CreateUserIdOtpViewController : public RegistrationOtpViewController {
public:
    CreateUserIdOtpViewController();
    ~CreateUserIdOtpViewController() override;

    ui::Outlet<ui::Button> homeButton { this, "homeButton" };

    void homeAction();

protected:
    void otherButtonsEnabled(bool enabled) override;
};

}
