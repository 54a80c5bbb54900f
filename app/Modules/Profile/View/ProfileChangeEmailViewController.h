// ProfileChangeEmailViewController.h - the investor changes the profile's email; an OTP confirms it.
#pragma once

#include "app/Modules/Profile/View/ProfileChangeContactViewController.h"
#include "platform/ui/Outlet.h"

namespace plenwick {

/// The opener sets `pan` (required) and `email` before the push.
class ProfileChangeEmailViewController : public ProfileChangeContactViewController {
public:
    ProfileChangeEmailViewController() : ProfileChangeContactViewController(ProfileContact::email) { }

    ui::Outlet<BlueButton> changeEmailButton { this, "changeEmailButton" };
    ui::Outlet<CustomTextField> emailTextField { this, "emailTextField" };
    std::optional<std::string> email;

protected:
    Form form() const override { return { emailTextField, changeEmailButton, email }; }
};

}
