/*
 * Takes a user ID and a PAN, and on success opens the reset OTP screen with the keys from the
 * reply. dataBinding() builds the view model from the two text streams and Submit's taps, then
 * bindProperties() and subscribeProperties() connect its outputs to the warning labels, buttons,
 * indicator and toasts. A successful outcome passes through success(), which makes sure both keys
 * are present before it moves on.
 */
#include "app/Modules/LoginAndRegistration/View/ForgotPasswordViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/LoginAndRegistration/DataController/ForgotDataController.h"
#include "app/Modules/LoginAndRegistration/View/FormBinding.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/LoginAndRegistration/View/RecoveryOtpViewControllers.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ForgotPasswordViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

ForgotPasswordViewController::ForgotPasswordViewController() = default;
ForgotPasswordViewController::~ForgotPasswordViewController() = default;

void ForgotPasswordViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    dataBinding();
}

void ForgotPasswordViewController::dataBinding()
{
    viewModel = std::make_unique<ForgotPasswordViewModel>(
        ForgotPasswordViewModel::Input { userIdTextField->rx().text(), panTextField->rx().text(), submitButton->rx().tap() },
        ForgotPasswordViewModel::Dependency { std::make_shared<ForgotDataController>(), Validation::sharedValidationService() });
    // Both calls dereference viewModel, so they have to follow its creation.
    bindProperties();
    subscribeProperties();
    endEditingOnTap(*this);
}

void ForgotPasswordViewController::bindProperties()
{
    // Each field shows its own validation result in its own warning label, while failures of the
    // request as a whole appear as toasts.
    viewModel->validatedUserId.bind(validationResult(userIdTextField->warningLabel)).disposed(disposeBag);
    viewModel->validatedPan.bind(validationResult(panTextField->warningLabel)).disposed(disposeBag);
}

void ForgotPasswordViewController::subscribeProperties()
{
    bindFormButtons(*viewModel, *this, *activityIndicator, *submitButton, *cancelButton, disposeBag);
    // Three endings: a refused request toasts the outcome's message, an accepted one goes to
    // success(), and an error of the stream is toasted by toastError(). The first two arrive
    // through the same handler, told apart by the success flag.
    viewModel->submited
        .subscribe(
            [this](ForgotPasswordOutcome const& outcome) {
                if (!outcome.success)
                    showToastMessage(outcome.message);
                else
                    success(outcome.secretKey, outcome.urlKey, outcome.userId);
            },
            toastError(*this))
        .disposed(disposeBag);
}

void ForgotPasswordViewController::success(std::optional<std::string> const& secretKey,
    std::optional<std::string> const& urlKey, std::string const& userId)
{
    // Success alone is not enough: with a secretKey but no urlKey, for example, the investor gets
    // the toast and stays on the form. The test is for absence, so a key that is present but empty
    // passes.
    if (!secretKey || !urlKey) {
        showToastMessage("Secret key is not found");
        return;
    }
    auto otp = instantiate<ResetPasswordOtpViewController>(AppStoryboard::loginAndRegistration);
    auto* navigation = navigationController();
    if (!otp || !navigation)
        return;
    // The keys and the user ID are set before the push, so the OTP screen has them by the time it
    // is shown.
    otp->secretKey = secretKey;
    otp->urlKey = urlKey;
    // The user ID the keys were issued for, not what the field may hold by now.
    otp->userId = userId;
    navigation->pushViewController(otp, true);
}

void ForgotPasswordViewController::cancelTapped()
{
    // Dismisses rather than pops, so the presented stack closes as a whole.
    dismiss(true);
}

bool ForgotPasswordViewController::textFieldShouldReturn(ui::TextField& textField)
{
    // Return closes the keyboard without submitting; Submit's own taps are what the view model
    // listens to.
    textField.resignFirstResponder();
    return true;
}

}
