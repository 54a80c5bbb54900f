// ProfileChangeContactViewController.h - the investor changes the profile's email or mobile
// number; an OTP confirms it.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/NavigationController/View/NoTabbarViewController.h"
#include "app/Modules/Profile/ViewModel/ProfileChangeContactViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"

#include <optional>
#include <string>

namespace ui {
class ActivityIndicatorView;
class Button;
}

namespace plenwick {

class BlueButton;
class CustomTextField;

/// Shows the current value, checks each edit, and sends the new one with the PAN; an accepted
/// change pushes the contact's OTP screen. The opener sets `pan` (required) and the current
/// value before the push; the derived screen names its field and button.
class ProfileChangeContactViewController : public NoTabbarViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    ~ProfileChangeContactViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<ui::Button> backButton { this, "backButton" };
    ui::Outlet<ui::ActivityIndicatorView> activityIndicator { this, "activityIndicator" };

    std::optional<std::string> pan;

    void viewDidLoad() override;
    void backTapped();
    bool textFieldShouldReturn(ui::TextField& textField) override;
    bool shouldChangeCharactersIn(ui::TextField& textField, ui::Range range, std::string const& replacementString) override;

    rx::DisposeBag disposeBag;

protected:
    /// The derived screen's field, button and current value.
    struct Form {
        CustomTextField* field;
        BlueButton* submit;
        std::optional<std::string> current;
    };

    explicit ProfileChangeContactViewController(ProfileContact contact);
    virtual Form form() const = 0;

private:
    void dataBinding();

    ProfileContact contact_;
};

}
