// ProfileResetOtpViewController.h - what the e-mail and mobile OTP screens share.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/NavigationController/View/NoTabbarViewController.h"
#include "app/Modules/Profile/ViewModel/OtpConfirmStreams.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"

namespace ui {
class ActivityIndicatorView;
class Button;
class NavigationController;
}

namespace plenwick {

class BlueButton;
class CustomTextField;

/// Confirms a pending contact change with the six-digit OTP. No countdown, no resend limit. A
/// confirmed change shows an alert whose "OK" leaves the screen: for the profile's own
/// contacts, whose change the server alone knows, back to the root of the stack.
class ProfileResetOtpViewController : public NoTabbarViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    ~ProfileResetOtpViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<BlueButton> submitButton { this, "submitButton" };
    ui::Outlet<ui::Button> resendButton { this, "resendButton" };
    ui::Outlet<CustomTextField> enterOtpTextField { this, "enterOtpTextField" };
    ui::Outlet<ui::ActivityIndicatorView> resendActivityIndicator { this, "resendActivityIndicator" };
    ui::Outlet<ui::ActivityIndicatorView> submitActivityIndicator { this, "submitActivityIndicator" };

    void viewDidLoad() override;
    void backTapped();
    bool textFieldShouldReturn(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

protected:
    ProfileResetOtpViewController();
    /// The streams of the screen's view model, built once as the view loads.
    virtual OtpConfirmStreams makeViewModel();
    /// Where the alert's "OK" leaves to.
    virtual void leaveAfterConfirmation(ui::NavigationController& navigation);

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
