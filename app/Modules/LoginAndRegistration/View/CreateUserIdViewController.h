// CreateUserIdViewController.h - the existing investor's user ID and password.
#pragma once

#include "app/Modules/LoginAndRegistration/View/UserIdFormViewController.h"
#include "app/Modules/LoginAndRegistration/ViewModel/CreateUserViewModel.h"
#include "platform/ui/Outlet.h"

namespace plenwick {

/// Pushed by the folio verification with the folio's details; once the OTP is sent it pushes
/// the OTP screen. Home leaves for the first signed-out screen, Cancel goes back one.
class CreateUserIdViewController : public UserIdFormViewController {
public:
    CreateUserIdViewController();
    ~CreateUserIdViewController() override;

    ui::Outlet<ui::Button> homeButton { this, "homeButton" };
    /// The folio check's details: contact details and the registration id.
    std::optional<CreateUserViewModel> createUserViewModel;

    void homeAction();
    void cancelTapped();

protected:
    std::optional<Contact> contact() const override;
    std::unique_ptr<CreateAccountViewModel> makeViewModel(std::string const& registrationId) override;
    void otherButtonsEnabled(bool enabled) override;
    void accountCreated() override;
};

}
