// ForgotPasswordViewController.h - the first screen of the forgot-password flow.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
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
class ForgotPasswordViewModel;

/// The root of a stack presented over the login screen. Submit asks the server for a reset of
/// the user ID's password and pushes the reset OTP screen with the reply's keys.
class ForgotPasswordViewController : public ui::ViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    ForgotPasswordViewController();
    ~ForgotPasswordViewController() override;

    // Outlets, into the screen's own view tree.
    BlueButton* submitButton = nullptr;
    ui::Button* cancelButton = nullptr;
    CustomTextField* userIdTextField = nullptr;
    CustomTextField* panTextField = nullptr;
    ui::ActivityIndicatorView* activityIndicator = nullptr;

    std::unique_ptr<ForgotPasswordViewModel> viewModel;

    void viewDidLoad() override;
    /// Closes the flow.
    void cancelTapped();
    bool textFieldShouldReturn(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

private:
    void dataBinding();
    void bindProperties();
    void subscribeProperties();
    /// `userId` is the one the request was sent for.
    void success(std::optional<std::string> const& secretKey, std::optional<std::string> const& urlKey,
        std::string const& userId);
};

}
