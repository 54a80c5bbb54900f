// CreateAccountViewController.h - the second registration step: user ID and password.
#pragma once

#include "app/Modules/LoginAndRegistration/View/RegistrationStepState.h"
#include "app/Modules/LoginAndRegistration/View/UserIdFormViewController.h"
#include "app/Modules/LoginAndRegistration/ViewModel/RegistrationViewModel.h"

namespace plenwick {

/// Implemented by the registration container.
class CreateAccountViewControllerDelegate {
public:
    virtual ~CreateAccountViewControllerDelegate();
    virtual void updateRegistrationView(RegistrationStepState step, std::optional<std::string> const& panNumber,
        std::optional<std::string> const& registrationId) = 0;
    /// True while a request of the step runs.
    virtual void verifyKYCInProgress(bool status) = 0;
};

/// The new investor's user ID and password, inside the registration container; once the OTP
/// is sent the container moves on to the confirmation step.
class CreateAccountViewController : public UserIdFormViewController {
public:
    CreateAccountViewController();
    ~CreateAccountViewController() override;

    /// The container; not owning.
    std::weak_ptr<CreateAccountViewControllerDelegate> delegate;
    /// The KYC reply: contact details and the registration id.
    std::optional<RegistrationViewModel> registrationViewModel;

protected:
    std::optional<Contact> contact() const override;
    std::unique_ptr<CreateAccountViewModel> makeViewModel(std::string const& registrationId) override;
    void creatingAccountChanged(bool busy) override;
    void accountCreated() override;
};

}
