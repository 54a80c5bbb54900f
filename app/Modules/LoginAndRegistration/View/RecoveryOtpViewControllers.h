// RecoveryOtpViewControllers.h - the OTP screens of the password reset, the unlock and the
// forgot-folio request: one template, three members.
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
class RecoveryOtpViewModel;

/// Takes the six-digit OTP; Submit has the server verify it, Resend asks for another (no
/// countdown). Each button has its own indicator. Back pops the screen.
class RecoveryOtpViewController : public ui::ViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    ~RecoveryOtpViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<BlueButton> submitButton { this, "submitButton" };
    ui::Outlet<ui::Button> resendButton { this, "resendButton" };
    ui::Outlet<CustomTextField> enterOtpTextField { this, "enterOtpTextField" };
    ui::Outlet<ui::ActivityIndicatorView> resendActivityIndicator { this, "resendActivityIndicator" };
    ui::Outlet<ui::ActivityIndicatorView> submitActivityIndicator { this, "submitActivityIndicator" };

    /// Set by the opener before the view loads: the reset's secret key, or the request's id.
    std::optional<std::string> secretKey;

    std::unique_ptr<RecoveryOtpViewModel> viewModel;

    void viewDidLoad() override;
    void backAction();
    bool textFieldShouldReturn(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

protected:
    RecoveryOtpViewController();

    /// The member's view model over the screen's controls.
    virtual std::unique_ptr<RecoveryOtpViewModel> makeViewModel() = 0;
    /// A verified OTP.
    virtual void verified() = 0;
    /// Closes the flow: the stack presented over the login screen.
    void closeFlow();

private:
    void dataBinding();
    void bindProperties();
    void subscribeProperties();
};

/// Pushed by the forgot-password screen; a verified OTP pushes the new-password screen.
class ResetPasswordOtpViewController final : public RecoveryOtpViewController {
public:
    ResetPasswordOtpViewController();
    ~ResetPasswordOtpViewController() override;

    /// The reset's URL key, handed on to the new-password screen.
    std::optional<std::string> urlKey;
    std::optional<std::string> userId;

protected:
    std::unique_ptr<RecoveryOtpViewModel> makeViewModel() override;
    void verified() override;

private:
    void resetPasswordView();
};

/// Pushed by the unlock screen with the request's "id"; a verified OTP closes the flow with a toast.
class UnlockUserIdOtpViewController final : public RecoveryOtpViewController {
public:
    UnlockUserIdOtpViewController();
    ~UnlockUserIdOtpViewController() override;

protected:
    std::unique_ptr<RecoveryOtpViewModel> makeViewModel() override;
    void verified() override;
};

/// Pushed by the forgot-folio screen with the "requestId"; a verified OTP closes the flow.
class ForgetFolioOtpViewController final : public RecoveryOtpViewController {
public:
    ForgetFolioOtpViewController();
    ~ForgetFolioOtpViewController() override;

protected:
    std::unique_ptr<RecoveryOtpViewModel> makeViewModel() override;
    void verified() override;
};

}
