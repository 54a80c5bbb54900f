/*
 * Adapts the shared user ID form to an investor who already has a folio. The folio check's details
 * in `createUserViewModel` supply the contact and the registration id, and the form reaches this
 * screen through the overrides below. Success pushes the OTP screen with the PAN and the
 * registration id. This screen moves through the navigation stack itself instead of asking a
 * container.
 */
#include "app/Modules/LoginAndRegistration/View/CreateUserIdViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/LoginAndRegistration/DataController/RegistrationDataController.h"
#include "app/Modules/LoginAndRegistration/View/CreateUserIdOtpViewController.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/LoginAndRegistration/ViewModel/CreateAccountViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

CreateUserIdViewController::CreateUserIdViewController() = default;
CreateUserIdViewController::~CreateUserIdViewController() = default;

std::optional<UserIdFormViewController::Contact> CreateUserIdViewController::contact() const
{
    if (!createUserViewModel)
        return std::nullopt;
    return Contact { createUserViewModel->contactNumber, createUserViewModel->emailId, createUserViewModel->registrationId };
}

std::unique_ptr<CreateAccountViewModel> CreateUserIdViewController::makeViewModel(std::string const& registrationId)
{
    // The form gets this view model through its CreateAccountViewModel type, with the same Input
    // and Dependency as for a new investor. The id and the PAN are copies made now, while the text
    // fields and the button stay live.
    return std::make_unique<CreateUserIdViewModel>(
        CreateAccountViewModel::Input { rx::Variable<std::string>(registrationId), userIdTextField->rx().text(),
            passwordTextField->rx().text(), confirmPasswordTextField->rx().text(),
            rx::Variable<std::string>(panNumber.value_or("")), submitButton->rx().tap() },
        CreateAccountViewModel::Dependency { std::make_shared<RegistrationDataController>(), Validation::sharedValidationService() });
}

void CreateUserIdViewController::otherButtonsEnabled(bool enabled)
{
    // The form's own handling has to run too; this override just adds Home to it.
    UserIdFormViewController::otherButtonsEnabled(enabled);
    setSecondaryButton(*homeButton, enabled);
}

void CreateUserIdViewController::accountCreated()
{
    // The details are read through the optional further down, so their absence has to end here,
    // with a message.
    if (!createUserViewModel) {
        showToastMessage(store::localizedString("Pan is not available"));
        return;
    }
    auto otp = instantiate<CreateUserIdOtpViewController>(AppStoryboard::loginAndRegistration);
    auto* navigation = navigationController();
    if (!otp || !navigation)
        return;
    // Filled in before the push, so the OTP screen has both values by the time it is shown.
    otp->pan = panNumber;
    otp->registrationId = createUserViewModel->registrationId;
    navigation->pushViewController(otp, true);
}

void CreateUserIdViewController::homeAction()
{
    if (auto* navigation = navigationController())
        navigation->popToRootViewController(true);
}

void CreateUserIdViewController::cancelTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
