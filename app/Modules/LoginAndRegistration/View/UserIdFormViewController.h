// UserIdFormViewController.h - the user ID and password form both registration paths end with.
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
class Label;
}

namespace plenwick {

class BlueButton;
class CustomTextField;
class CreateAccountViewModel;

/// Shows the suggested user ID (editable after the edit control), takes a password and its
/// confirmation, and on submit asks whether the user ID is free and then for the registration
/// OTP. What the screen does once the OTP is sent, and which buttons rest during a request,
/// is its member's.
class UserIdFormViewController : public ui::ViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    ~UserIdFormViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<CustomTextField> userIdTextField { this, "userIdTextField" };
    ui::Outlet<CustomTextField> passwordTextField { this, "passwordTextField" };
    ui::Outlet<CustomTextField> confirmPasswordTextField { this, "confirmPasswordTextField" };
    ui::Outlet<BlueButton> submitButton { this, "submitButton" };
    ui::Outlet<ui::Button> passwordHintButton { this, "passwordHintButton" };
    ui::Outlet<ui::Label> mobileNumberLabel { this, "mobileNumberLabel" };
    ui::Outlet<ui::Label> emailLabel { this, "emailLabel" };
    ui::Outlet<ui::ActivityIndicatorView> activityIndicator { this, "activityIndicator" };

    std::unique_ptr<CreateAccountViewModel> viewModel;
    /// The suggested user ID, set by the opener.
    std::optional<std::string> userId;
    /// The investor's PAN, set by the opener.
    std::optional<std::string> panNumber;

    void viewDidLoad() override;

    /// Shows the password rules.
    void passwordHintTapped();
    /// Lets the suggested user ID be edited.
    void editTapped();
    bool textFieldShouldReturn(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

protected:
    UserIdFormViewController();

    struct Contact {
        std::string contactNumber;
        std::string emailId;
        std::string registrationId;
    };
    /// What the previous step handed over; nothing when it handed nothing.
    virtual std::optional<Contact> contact() const = 0;
    virtual std::unique_ptr<CreateAccountViewModel> makeViewModel(std::string const& registrationId) = 0;
    /// A request of the submit started (true) or ended (false).
    virtual void creatingAccountChanged(bool busy);
    /// The buttons that rest while a request runs.
    virtual void otherButtonsEnabled(bool enabled);
    /// The OTP was sent.
    virtual void accountCreated() = 0;

private:
    void updateUI();
    void dataBinding();
    void bindProperties();
    void subscribeProperties();
};

}
