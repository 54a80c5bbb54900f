// ProfileChangeEmailViewController.h - the investor changes the profile's email; an OTP confirms it.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/NavigationController/View/NoTabbarViewController.h"
#include "platform/rx/DisposeBag.h"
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

/// Shows the current address, checks each edit, and sends the new one with the PAN; an accepted
/// change pushes the OTP screen. The opener sets `pan` (required) and `email` before the push.
class ProfileChangeEmailViewController : public NoTabbarViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    ProfileChangeEmailViewController();
    ~ProfileChangeEmailViewController() override;

    // Outlets, into the screen's own view tree.
    BlueButton* changeEmailButton = nullptr;
    ui::Button* backButton = nullptr;
    CustomTextField* emailTextField = nullptr;
    ui::ActivityIndicatorView* activityIndicator = nullptr;

    std::optional<std::string> pan;
    std::optional<std::string> email;

    void viewDidLoad() override;
    void backTapped();
    bool textFieldShouldReturn(ui::TextField& textField) override;
    bool shouldChangeCharactersIn(ui::TextField& textField, ui::Range range, std::string const& replacementString) override;

    rx::DisposeBag disposeBag;

private:
    void dataBinding();
};

}
