/*
 * Collects the registration OTP and turns the view model's outcomes into button states,
 * indicators, toasts and, on success, the push of the success screen. All the wiring happens once,
 * when the view loads, from copies of registrationId and pan taken then, so the opener must set
 * both beforehand. Subclasses take part through two empty hooks, which the subscriptions call as
 * requests start and end.
 */
#include "app/Modules/LoginAndRegistration/View/RegistrationOtpViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/LoginAndRegistration/DataController/RegistrationDataController.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/LoginAndRegistration/View/RegistrationSuccessViewController.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ConfirmationViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

RegistrationOtpViewController::RegistrationOtpViewController() = default;
RegistrationOtpViewController::~RegistrationOtpViewController() = default;

void RegistrationOtpViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    optTextField->textContentType = "oneTimeCode";
    dataBinding();
}

// The view model is a local, so everything needed from it must be subscribed before this method
// returns, with the subscription kept in disposeBag.
void RegistrationOtpViewController::dataBinding()
{
    // The subscriptions hold the view model; the screen does not.
    ConfirmationViewModel viewModel(
        { rx::Variable<std::string>(registrationId.value_or("")), optTextField->rx().text(),
            rx::Variable<std::string>(pan.value_or("")), submitButton->rx().tap(), resendButton->rx().tap() },
        { std::make_shared<RegistrationDataController>(), Validation::sharedValidationService() });

    viewModel.validatedOTP.bind(validationResult(optTextField->warningLabel)).disposed(disposeBag);
    viewModel.submitEnabled.subscribe([this](bool enabled) { setSubmitButton(*submitButton, enabled); }).disposed(disposeBag);
    viewModel.resendBtnEnabled.subscribe([this](bool enabled) { setSecondaryButton(*resendButton, enabled); }).disposed(disposeBag);
    // Kept apart from Resend, which has its own signal above, because the further buttons belong
    // to the subclass and rest under a different condition.
    viewModel.otherBtnEnabled.subscribe([this](bool enabled) { otherButtonsEnabled(enabled); }).disposed(disposeBag);
    // The keyboard is put away on both values, when the verification starts and again when it
    // ends.
    viewModel.submitActivity
        .subscribe([this](bool busy) {
            showActivity(*submitActivityIndicator, busy);
            view()->endEditing(true);
        })
        .disposed(disposeBag);
    viewModel.resendActivity
        .subscribe([this](bool busy) {
            showActivity(*resendActivityIndicator, busy);
            view()->endEditing(true);
        })
        .disposed(disposeBag);
    viewModel.requestInFlight.subscribe([this](bool busy) { requestInFlightChanged(busy); }).disposed(disposeBag);

    viewModel.otpSucceeded
        .subscribe(
            [this](StatusReply const& reply) {
                // A refused code is an ordinary reply, not a stream error: it shows the server's
                // message and leaves the screen in place for another attempt.
                if (!reply.success) {
                    showToastMessage(reply.message);
                    return;
                }
                auto success = instantiate<RegistrationSuccessViewController>(AppStoryboard::loginAndRegistration);
                // Both pointers are tested, so a missing scene or navigation controller means no
                // push.
                if (auto* navigation = navigationController(); success && navigation)
                    navigation->pushViewController(success, true);
            },
            toastError(*this))
        .disposed(disposeBag);
    viewModel.resendSucceeded
        .subscribe([this](StatusReply const& reply) { showToastMessage(reply.message); }, toastError(*this))
        .disposed(disposeBag);
    endEditingOnTap(*this);
}

// Empty by default, as is otherButtonsEnabled below, so a subclass overrides just what its own
// controls need.
void RegistrationOtpViewController::requestInFlightChanged(bool) { }

void RegistrationOtpViewController::otherButtonsEnabled(bool) { }

bool RegistrationOtpViewController::textFieldShouldReturn(ui::TextField& textField)
{
    textField.resignFirstResponder();
    return true;
}

}
