/*
 * Runs two recovery forms with one screen: the same fields, bindings and Submit, with form_
 * deciding what the view model is built for and what a successful outcome leads to. viewDidLoad()
 * starts dataBinding(), which creates the model, binds the two validation results and then
 * subscribes to the outcome. From there a password form continues to the OTP screen through
 * success(), and the user ID form finishes in showSuccessAlert(). The subscriptions live in
 * disposeBag and so end with the screen.
 */
#include "app/Modules/LoginAndRegistration/View/ForgotViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/LoginAndRegistration/DataController/ForgotDataController.h"
#include "app/Modules/LoginAndRegistration/View/FormBinding.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/LoginAndRegistration/View/RecoveryOtpViewControllers.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

// The form is fixed at construction, because the view model and the outcome handler both depend on
// it and must agree.
ForgotViewController::ForgotViewController(ForgotForm form)
    : form_(form)
{
}

ForgotViewController::~ForgotViewController() = default;

void ForgotViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    dataBinding();
}

void ForgotViewController::dataBinding()
{
    auto* identifier = identifierTextField.get();
    // form_ goes in along with the streams, so the model knows whether the identifier is a user ID
    // or an e-mail address.
    viewModel = std::make_unique<ForgotViewModel>(form_,
        ForgotViewModel::Input { identifier->rx().text(), panTextField->rx().text(), submitButton->rx().tap() },
        ForgotViewModel::Dependency { std::make_shared<ForgotDataController>(), Validation::sharedValidationService() });
    // The identifier's result goes to the same label in both forms; what counts as valid is left
    // to the model.
    viewModel->validatedIdentifier.bind(validationResult(identifier->warningLabel)).disposed(disposeBag);
    viewModel->validatedPan.bind(validationResult(panTextField->warningLabel)).disposed(disposeBag);
    subscribeProperties();
    endEditingOnTap(*this);
}

void ForgotViewController::subscribeProperties()
{
    bindFormButtons(*viewModel, *this, *activityIndicator, *submitButton, *cancelButton, disposeBag);
    // The failure check comes first and is shared by both forms. With ForgotForm::password and
    // success true, the keys and user ID go to success(); with ForgotForm::userId, only the e-mail
    // address is used.
    viewModel->submited
        .subscribe(
            [this](ForgotOutcome const& outcome) {
                if (!outcome.success)
                    showToastMessage(outcome.message);
                else if (form_ == ForgotForm::password)
                    success(outcome.secretKey, outcome.urlKey, outcome.userId);
                else
                    showSuccessAlert(outcome.email);
            },
            toastError(*this))
        .disposed(disposeBag);
}

void ForgotViewController::success(std::optional<std::string> const& secretKey, std::optional<std::string> const& urlKey,
    std::string const& userId)
{
    // Either key missing stops the flow here with a toast, and the form stays open for another
    // attempt.
    if (!secretKey || !urlKey) {
        showToastMessage("Secret key is not found");
        return;
    }
    auto otp = instantiate<ResetPasswordOtpViewController>(AppStoryboard::loginAndRegistration);
    auto* navigation = navigationController();
    if (!otp || !navigation)
        return;
    // Filled in before the push, so the OTP screen does not appear without its keys.
    otp->secretKey = secretKey;
    otp->urlKey = urlKey;
    // The user ID the keys were issued for, not what the field may hold by now.
    otp->userId = userId;
    navigation->pushViewController(otp, true);
}

void ForgotViewController::showSuccessAlert(std::optional<std::string> const& email)
{
    auto alert = std::make_shared<ui::AlertController>("", "", ui::AlertControllerStyle::Alert);
    alert->setValue(ForgotViewModel::getAttributedAlertMsg(email), ui::AlertController::attributedMessageKey);
    // The action is kept by the alert, which this screen presents, so it holds the screen weakly
    // to avoid a cycle of ownership.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("OK"), ui::AlertActionStyle::Default, [weak](ui::AlertAction&) {
        if (auto self = weak.lock())
            self->dismiss(true);
    }));
    present(alert, true);
}

void ForgotViewController::cancelTapped()
{
    // As the root of its stack, this screen has nothing to pop to, so it dismisses.
    dismiss(true);
}

bool ForgotViewController::textFieldShouldReturn(ui::TextField& textField)
{
    textField.resignFirstResponder();
    return true;
}

}
