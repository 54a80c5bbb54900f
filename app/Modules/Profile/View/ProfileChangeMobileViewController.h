// ProfileChangeMobileViewController.h - the investor changes the profile's mobile number; an OTP confirms it.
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

/// Shows the current number, checks each edit, and sends the new one with the PAN; an accepted
/// change pushes the OTP screen. The opener sets `pan` (required) and `phone` before the push.
class ProfileChangeMobileViewController : public NoTabbarViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    ProfileChangeMobileViewController();
    ~ProfileChangeMobileViewController() override;

    // Outlets, into the screen's own view tree.
    BlueButton* changePhoneButton = nullptr;
    ui::Button* backButton = nullptr;
    CustomTextField* phoneTextField = nullptr;
    ui::ActivityIndicatorView* activityIndicator = nullptr;

    std::optional<std::string> pan;
    std::optional<std::string> phone;

    void viewDidLoad() override;
    void backTapped();
    bool textFieldShouldReturn(ui::TextField& textField) override;
    bool shouldChangeCharactersIn(ui::TextField& textField, ui::Range range, std::string const& replacementString) override;

    rx::DisposeBag disposeBag;

private:
    void dataBinding();
};

}
