// ProfileChangeMobileViewController.h - the investor changes the profile's mobile number; an OTP confirms it.
#pragma once

#include "app/Modules/Profile/View/ProfileChangeContactViewController.h"
#include "platform/ui/Outlet.h"

namespace plenwick {

/// The opener sets `pan` (required) and `phone` before the push.
class ProfileChangeMobileViewController : public ProfileChangeContactViewController {
public:
    ProfileChangeMobileViewController() : ProfileChangeContactViewController(ProfileContact::mobile) { }

    std::optional<std::string> phone;
    ui::Outlet<BlueButton> changePhoneButton { this, "changePhoneButton" };
    ui::Outlet<CustomTextField> phoneTextField { this, "phoneTextField" };

protected:
    Form form() const override { return { phoneTextField, changePhoneButton, phone }; }
};

}
