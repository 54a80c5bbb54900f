/*
 * Takes a new password and its confirmation, sends them through a view model, and moves to a
 * closing page on success. Loading the view builds the view model from the live text and tap
 * streams; its validation results then flow back to the warning labels and its replies to a toast
 * or a push. Everything subscribed hangs on disposeBag, which is declared after viewModel and so
 * is destroyed before it.
 */
#include "app/Modules/LoginAndRegistration/View/ResetPasswordViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/LoginAndRegistration/DataController/ForgotDataController.h"
#include "app/Modules/LoginAndRegistration/View/FormBinding.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ResetPasswordViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

ResetPasswordViewController::ResetPasswordViewController() = default;
ResetPasswordViewController::~ResetPasswordViewController() = default;

void ResetPasswordViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    dataBinding();
}

void ResetPasswordViewController::dataBinding()
{
    // secretKey and userId are copied into the variables here, once, so a value set after the view
    // has loaded does not reach the view model. An unset one goes in as an empty string.
    viewModel = std::make_unique<ResetPasswordViewModel>(
        ResetPasswordViewModel::Input { passwordTextField->rx().text(), confirmPasswordTextField->rx().text(),
            rx::Variable<std::string>(secretKey.value_or("")), rx::Variable<std::string>(userId.value_or("")),
            resetPasswordButton->rx().tap() },
        ResetPasswordViewModel::Dependency { std::make_shared<ForgotDataController>(), Validation::sharedValidationService() });
    bindProperties();
    subscribeProperties();
    endEditingOnTap(*this);
}

void ResetPasswordViewController::bindProperties()
{
    viewModel->validatedPassword.bind(validationResult(passwordTextField->warningLabel)).disposed(disposeBag);
    viewModel->validatedConfirmPassword.bind(validationResult(confirmPasswordTextField->warningLabel)).disposed(disposeBag);
}

void ResetPasswordViewController::subscribeProperties()
{
    bindFormButtons(*viewModel, *this, *activityIndicator, *resetPasswordButton, *cancelButton, disposeBag);
    viewModel->submited
        .subscribe(
            [this](StatusReply const& reply) {
                // A refusal arrives as an ordinary reply with success false and keeps the form
                // open with its message; an error of the stream itself takes the toastError
                // handler instead.
                if (!reply.success) {
                    showToastMessage(reply.message);
                    return;
                }
                auto done = instantiate<ResetPasswordSuccessViewController>(AppStoryboard::loginAndRegistration);
                if (auto* navigation = navigationController(); done && navigation)
                    navigation->pushViewController(done, true);
            },
            toastError(*this))
        .disposed(disposeBag);
}

void ResetPasswordViewController::togglePasswordVisiblityTapped(ui::Button& sender)
{
    // The field holds the state and the button follows it: masked text makes the button selected
    // and the text readable, and the next tap reverses both.
    bool masked = passwordTextField->isSecureTextEntry;
    sender.setSelected(masked);
    passwordTextField->isSecureTextEntry = !masked;
}

void ResetPasswordViewController::cancelTapped()
{
    if (auto* navigation = navigationController())
        navigation->dismiss(true);
}

bool ResetPasswordViewController::textFieldShouldReturn(ui::TextField& textField)
{
    textField.resignFirstResponder();
    return true;
}

ResetPasswordSuccessViewController::ResetPasswordSuccessViewController() = default;
ResetPasswordSuccessViewController::~ResetPasswordSuccessViewController() = default;

void ResetPasswordSuccessViewController::proceedToLoginTapped()
{
    if (auto* navigation = navigationController())
        navigation->dismiss(true);
}

}
