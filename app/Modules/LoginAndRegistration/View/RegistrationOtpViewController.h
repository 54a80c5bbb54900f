// RegistrationOtpViewController.h - the registration OTP screen both registration paths end with.
#pragma once

#include "app/Helper/ToastMessage.h"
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

/// Takes the six-digit registration OTP and has the server verify it; a verified OTP pushes the
/// registration success screen. Resend asks for a new OTP (no countdown). Each button has its
/// own indicator. Resend rests while either request runs.
class RegistrationOtpViewController : public ui::ViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    ~RegistrationOtpViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<BlueButton> submitButton { this, "submitButton" };
    ui::Outlet<ui::Button> resendButton { this, "resendButton" };
    ui::Outlet<CustomTextField> optTextField { this, "optTextField" };
    ui::Outlet<ui::ActivityIndicatorView> resendActivityIndicator { this, "resendActivityIndicator" };
    ui::Outlet<ui::ActivityIndicatorView> submitActivityIndicator { this, "submitActivityIndicator" };

    /// Set by the opener before the view loads; an absent value is sent as empty text.
    std::optional<std::string> pan;
    std::optional<std::string> registrationId;

    void viewDidLoad() override;
    bool textFieldShouldReturn(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

protected:
    RegistrationOtpViewController();

    /// A verification or a resend started (true), or neither runs any more (false).
    virtual void requestInFlightChanged(bool busy);
    /// The buttons besides Resend that rest during a verification.
    virtual void otherButtonsEnabled(bool enabled);

private:
    void dataBinding();
};

}
