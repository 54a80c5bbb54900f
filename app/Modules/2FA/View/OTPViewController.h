// OTPViewController.h - the second factor by OTP, with its resend countdown.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace dispatch {
class Timer;
}

namespace ui {
class ActivityIndicatorView;
class Button;
class Label;
}

namespace plenwick {

class BlueButton;
class CustomTextField;
class LightContentLabel;
class OTPSuccessProtocol;
class OTPViewModel;

/// Takes the six-digit OTP of a pending sign-in and exchanges it for the investor's tokens.
/// A resend is offered once a 30-second countdown has run out, and restarts it. On success
/// the screen dismisses itself without animation and then tells its delegate; the back control
/// dismisses it, animated, without a word to the delegate.
///
/// Openers take it from the "TwoFactorAuthentication" storyboard, set `userID`, `secretKey`,
/// `delegate` and (the login screen only) `message`, and present it.
class OTPViewController : public ui::ViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    OTPViewController();
    ~OTPViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<BlueButton> submitButton { this, "submitButton" };
    ui::Outlet<ui::Button> resendButton { this, "resendButton" };
    ui::Outlet<ui::Button> backButton { this, "backButton" };
    ui::Outlet<CustomTextField> optTextField { this, "optTextField" };
    ui::Outlet<ui::ActivityIndicatorView> resendActivityIndicator { this, "resendActivityIndicator" };
    ui::Outlet<ui::ActivityIndicatorView> submitActivityIndicator { this, "submitActivityIndicator" };
    ui::Outlet<LightContentLabel> otpTimerLabel { this, "otpTimerLabel" };
    ui::Outlet<ui::Label> headerLabel { this, "headerLabel" };

    /// Not owning: the opener owns the presentation.
    std::weak_ptr<OTPSuccessProtocol> delegate;
    std::optional<std::string> userID;
    std::optional<std::string> secretKey;
    /// The header text.
    std::string message;
    /// The running countdown; empty when none runs.
    std::shared_ptr<dispatch::Timer> timer;
    /// Seconds left before the resend is offered.
    int counter = 30;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    /// The back control's action.
    void cancelAction();
    /// One tick of the countdown.
    void updateCounter();
    bool textFieldShouldReturn(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

private:
    void dataBinding();
    void bindProperties(OTPViewModel const& viewModel);
    void subscribeProperties(OTPViewModel const& viewModel);
    void subscribeResult(OTPViewModel const& viewModel);
    void startTimer();
    void stopTimer();
};

}
