/*
 * Runs the form shared by its subclasses, which supply the handed-over contact, the view model and
 * the step after success. On load the labels and suggested ID are filled in, the view model is
 * made and its streams are subscribed, in that order. From then on validation results go to the
 * warning labels, activity and button states to the controls, and a successful reply to
 * accountCreated.
 */
#include "app/Modules/LoginAndRegistration/View/UserIdFormViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/LoginAndRegistration/ViewModel/CreateAccountViewModel.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

UserIdFormViewController::UserIdFormViewController() = default;
UserIdFormViewController::~UserIdFormViewController() = default;

void UserIdFormViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    updateUI();
}

void UserIdFormViewController::updateUI()
{
    if (auto handed = contact()) {
        emailLabel->setText(handed->emailId);
        mobileNumberLabel->setText(handed->contactNumber);
    }
    // Filled in before dataBinding, so the suggested ID is already in the field when the view
    // model starts to observe its text.
    userIdTextField->setText(userId.value_or(""));
    dataBinding();
}

void UserIdFormViewController::dataBinding()
{
    auto handed = contact();
    // A missing contact gives an empty registration ID. If makeViewModel passes that on,
    // CreateAccountViewModel answers a submit with an error reply and sends no request.
    viewModel = makeViewModel(handed ? handed->registrationId : "");
    bindProperties();
    subscribeProperties();
    endEditingOnTap(*this);
}

void UserIdFormViewController::bindProperties()
{
    viewModel->validatedUserId.bind(validationResult(userIdTextField->warningLabel)).disposed(disposeBag);
    viewModel->validatedPassword.bind(validationResult(passwordTextField->warningLabel)).disposed(disposeBag);
    viewModel->validatedConfirmPassword.bind(validationResult(confirmPasswordTextField->warningLabel)).disposed(disposeBag);
}

void UserIdFormViewController::subscribeProperties()
{
    viewModel->creatingAccount
        .subscribe([this](bool busy) {
            showActivity(*activityIndicator, busy);
            creatingAccountChanged(busy);
            // Runs on each change, so the keyboard is put away when a request ends as well as when
            // it starts.
            view()->endEditing(true);
        })
        .disposed(disposeBag);
    viewModel->submitEnabled.subscribe([this](bool enabled) { setSubmitButton(*submitButton, enabled); }).disposed(disposeBag);
    viewModel->otherBtnEnabled.subscribe([this](bool enabled) { otherButtonsEnabled(enabled); }).disposed(disposeBag);
    viewModel->createdAccount
        .subscribe(
            [this](StatusReply const& reply) {
                if (!reply.success) {
                    showToastMessage(reply.message);
                    return;
                }
                accountCreated();
            },
            toastError(*this))
        .disposed(disposeBag);
}

void UserIdFormViewController::creatingAccountChanged(bool) { }

void UserIdFormViewController::otherButtonsEnabled(bool enabled)
{
    // An override replaces this, so it must call the base version if the hint button is still to
    // follow enabled.
    setSecondaryButton(*passwordHintButton, enabled);
}

void UserIdFormViewController::passwordHintTapped()
{
    auto alert = std::make_shared<ui::AlertController>("", "", ui::AlertControllerStyle::Alert);
    // The message is left empty above because the hint carries fonts and colours, which go in as
    // an attributed string under this key.
    alert->setValue(viewModel->getAttributtedPasswordHintText(), ui::AlertController::attributedMessageKey);
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("OK"), ui::AlertActionStyle::Default));
    present(alert, true);
}

void UserIdFormViewController::editTapped()
{
    userIdTextField->setEnabled(true);
    userIdTextField->becomeFirstResponder();
}

bool UserIdFormViewController::textFieldShouldReturn(ui::TextField& textField)
{
    textField.resignFirstResponder();
    return true;
}

}
