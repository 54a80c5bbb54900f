// ResetPasswordViewController.h - the new password of the forgot-password flow, and its success.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ActivityIndicatorView;
class Button;
}

namespace plenwick {

class BlueButton;
class CustomTextField;
class ResetPasswordViewModel;

/// Pushed by the reset OTP screen. The new password, typed twice, is sent with the reset's URL
/// key; success pushes the reset success screen.
class ResetPasswordViewController : public ui::ViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    ResetPasswordViewController();
    ~ResetPasswordViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<BlueButton> resetPasswordButton { this, "resetPasswordButton" };
    ui::Outlet<ui::Button> cancelButton { this, "cancelButton" };
    ui::Outlet<CustomTextField> passwordTextField { this, "passwordTextField" };
    ui::Outlet<CustomTextField> confirmPasswordTextField { this, "confirmPasswordTextField" };
    ui::Outlet<ui::ActivityIndicatorView> activityIndicator { this, "activityIndicator" };

    /// Set by the opener before the view loads: the reset's URL key, and the user ID.
    std::optional<std::string> secretKey;
    std::optional<std::string> userId;

    std::unique_ptr<ResetPasswordViewModel> viewModel;

    void viewDidLoad() override;
    /// Closes the flow.
    void cancelTapped();
    /// Shows or masks the new password (the confirmation stays masked).
    void togglePasswordVisiblityTapped(ui::Button& sender);
    bool textFieldShouldReturn(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

private:
    void dataBinding();
    void bindProperties();
    void subscribeProperties();
};

/// The end of the reset: its one button closes the flow, back to the login screen.
class ResetPasswordSuccessViewController : public ui::ViewController {
public:
    ResetPasswordSuccessViewController();
    ~ResetPasswordSuccessViewController() override;

    void proceedToLoginTapped();
};

}
