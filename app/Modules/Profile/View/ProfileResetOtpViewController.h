// ProfileResetOtpViewController.h - what the e-mail and mobile OTP screens share.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/NavigationController/View/NoTabbarViewController.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/TextField.h"

namespace ui {
class ActivityIndicatorView;
class Button;
}

namespace plenwick {

class BlueButton;
class CustomTextField;

/// Confirms a pending change of the profile's contacts with the six-digit OTP; the change is
/// known to the server alone, so nothing is handed over. No countdown, no resend limit. A
/// confirmed change shows an alert whose "OK" returns to the root of the stack.
class ProfileResetOtpViewController : public NoTabbarViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    ~ProfileResetOtpViewController() override;

    // Outlets, into the screen's own view tree.
    BlueButton* submitButton = nullptr;
    ui::Button* resendButton = nullptr;
    CustomTextField* enterOtpTextField = nullptr;
    ui::ActivityIndicatorView* resendActivityIndicator = nullptr;
    ui::ActivityIndicatorView* submitActivityIndicator = nullptr;

    void viewDidLoad() override;
    void backTapped();
    bool textFieldShouldReturn(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

protected:
    ProfileResetOtpViewController();

private:
    void dataBinding();
    void showSuccess();
};

/// Confirms a new e-mail address.
class ProfileResetEmailViewController final : public ProfileResetOtpViewController {
public:
    ProfileResetEmailViewController();
    ~ProfileResetEmailViewController() override;
};

/// Confirms a new mobile number.
class ProfileResetMobileViewController final : public ProfileResetOtpViewController {
public:
    ProfileResetMobileViewController();
    ~ProfileResetMobileViewController() override;
};

}
