// ForgotViewController.h - the first screen of the forgot-password and forgot-user-ID flows.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ForgotViewModel.h"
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

/// The root of a stack presented over the login screen: an identifier, the PAN and Submit.
/// For a password, Submit asks the server for a reset of the user ID's password and pushes the
/// reset OTP screen with the reply's keys; for a user ID, it has the server mail the user ID to
/// the registered address, and an alert confirms it, whose OK closes the flow.
class ForgotViewController : public ui::ViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    ~ForgotViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<BlueButton> submitButton { this, "submitButton" };
    ui::Outlet<ui::Button> cancelButton { this, "cancelButton" };
    /// The user ID or the e-mail address; the derived screen names it as the scene does.
    ui::Outlet<CustomTextField> identifierTextField { this, "identifierTextField" };
    ui::Outlet<CustomTextField> panTextField { this, "panTextField" };
    ui::Outlet<ui::ActivityIndicatorView> activityIndicator { this, "activityIndicator" };

    std::unique_ptr<ForgotViewModel> viewModel;

    void viewDidLoad() override;
    /// Closes the whole flow: the navigation stack presented over the login screen.
    void cancelTapped();
    bool textFieldShouldReturn(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

protected:
    explicit ForgotViewController(ForgotForm form);

private:
    void dataBinding();
    void subscribeProperties();
    /// `userId` is the one the request was sent for.
    void success(std::optional<std::string> const& secretKey, std::optional<std::string> const& urlKey,
        std::string const& userId);
    void showSuccessAlert(std::optional<std::string> const& email);

    ForgotForm form_;
};

/// The screen of one form.
template<ForgotForm form>
class ForgotFormViewController : public ForgotViewController {
protected:
    ForgotFormViewController() : ForgotViewController(form) { }
};

}
