/*
 * Supplies the shared user ID form with what is particular to a new investor: the contact details,
 * the view model and the step after success. The KYC reply in `registrationViewModel` gives the
 * contact details and must be set before the form asks for them. Busy changes and the move to the
 * confirmation step go to the container, which is held weakly and skipped once gone.
 */
#include "app/Modules/LoginAndRegistration/View/CreateAccountViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/LoginAndRegistration/DataController/RegistrationDataController.h"
#include "app/Modules/LoginAndRegistration/ViewModel/CreateAccountViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

CreateAccountViewControllerDelegate::~CreateAccountViewControllerDelegate() = default;

CreateAccountViewController::CreateAccountViewController() = default;
CreateAccountViewController::~CreateAccountViewController() = default;

std::optional<UserIdFormViewController::Contact> CreateAccountViewController::contact() const
{
    // No KYC reply means no contact at all, which differs from a contact with empty fields.
    if (!registrationViewModel)
        return std::nullopt;
    return Contact { registrationViewModel->contactNumber, registrationViewModel->emailId, registrationViewModel->registrationId };
}

std::unique_ptr<CreateAccountViewModel> CreateAccountViewController::makeViewModel(std::string const& registrationId)
{
    // The registration id and the PAN go in as copies made now, so a later change of `panNumber`
    // does not reach this view model; the text fields and the button stay live.
    return std::make_unique<CreateAccountViewModel>(
        CreateAccountViewModel::Input { rx::Variable<std::string>(registrationId), userIdTextField->rx().text(),
            passwordTextField->rx().text(), confirmPasswordTextField->rx().text(),
            rx::Variable<std::string>(panNumber.value_or("")), submitButton->rx().tap() },
        CreateAccountViewModel::Dependency { std::make_shared<RegistrationDataController>(), Validation::sharedValidationService() });
}

void CreateAccountViewController::creatingAccountChanged(bool busy)
{
    if (auto container = delegate.lock())
        container->verifyKYCInProgress(busy);
}

void CreateAccountViewController::accountCreated()
{
    std::optional<std::string> registrationId;
    // Without a KYC reply the id stays empty, and the container is still told to move on.
    if (registrationViewModel)
        registrationId = registrationViewModel->registrationId;
    if (auto container = delegate.lock())
        container->updateRegistrationView(RegistrationStepState::confirmationStep, panNumber, registrationId);
}

}
