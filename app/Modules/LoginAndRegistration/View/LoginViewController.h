// LoginViewController.h - the sign-in form: user ID with a password or with a login OTP.
#pragma once

#include "app/Helper/EditingMoment.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/2FA/View/OTPSuccessProtocol.h"
#include "app/Modules/2FA/View/PANSuccessProtocol.h"
#include "app/Modules/LoginAndRegistration/ViewModel/LoginViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <optional>
#include <string>

namespace ui {
class ActivityIndicatorView;
class Button;
}

namespace plenwick {

class BlueButton;
class CustomTextField;

/// The sign-in form of the signed-out stack. In password mode a successful sign-in presents
/// the OTP screen; in OTP mode (the user ID, then a login OTP the server sends on request) it
/// presents the PAN screen. When that second factor succeeds, the set-PIN screen is pushed.
/// The five links (forgot user ID, forgot password, unlock user ID, create user ID, register)
/// are storyboard transitions; the screen itself writes no setting.
class LoginViewController : public ui::ViewController,
                            public OTPSuccessProtocol,
                            public PANSuccessProtocol,
                            public ToastMessage,
                            public ui::TextFieldDelegate {
public:
    LoginViewController();
    ~LoginViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<CustomTextField> userNameTextField { this, "userNameTextField" };
    /// The password, or the OTP in OTP mode.
    ui::Outlet<CustomTextField> passwordTextField { this, "passwordTextField" };
    ui::Outlet<ui::Button> homeButton { this, "homeButton" };
    ui::Outlet<ui::Button> forgotIDButton { this, "forgotIDButton" };
    ui::Outlet<ui::Button> forgotPasswordButton { this, "forgotPasswordButton" };
    ui::Outlet<ui::Button> unlockIdButton { this, "unlockIdButton" };
    ui::Outlet<ui::Button> forgotFolioButton { this, "forgotFolioButton" };
    ui::Outlet<ui::Button> sendOtpButton { this, "sendOtpButton" };
    ui::Outlet<ui::Button> createUserIdButton { this, "createUserIdButton" };
    ui::Outlet<ui::Button> registerButton { this, "registerButton" };
    ui::Outlet<BlueButton> loginButton { this, "loginButton" };
    ui::Outlet<BlueButton> loginOptionButton { this, "loginOptionButton" };
    ui::Outlet<ui::ActivityIndicatorView> activityIndicator { this, "activityIndicator" };

    /// Built when the view loads.
    std::optional<LoginViewModel> viewModel;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    /// Shows or hides the password: the button is selected while the text is shown.
    virtual void togglePasswordVisiblityTapped(ui::Button& sender);
    /// Back to the previous screen.
    virtual void homeTapped();
    /// Login is enabled when `valid` and both fields hold text.
    virtual void setLoginButton(bool valid);

    /// Both push the set-PIN screen.
    void otpVerificatiedSuccessfully() override;
    void panVerificatiedSuccessfully() override;

    bool textFieldShouldReturn(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

private:
    void bindViewModel();
    void applyMode(bool isPassword);
    void otpGenerated(LoginReply const& reply);
    void signedIn(SignInOutcome const& outcome);
    /// Presents the second factor: the OTP screen after a password sign-in, the PAN screen
    /// after an OTP sign-in.
    void twoFactorView(std::string const& secretKey, std::string const& userID, std::string const& message);
    void pushGenerateNewPin();

    /// When the last OTP was asked for: its arrival opens the OTP field only if the investor
    /// has not taken a field since.
    EditingMoment otpAsked_;
};

}
