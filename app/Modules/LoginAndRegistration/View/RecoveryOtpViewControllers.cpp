/*
 * Runs the OTP step of three recovery flows: the base class wires the text field and two buttons
 * to a view model, while the subclasses supply that view model and decide what follows a verified
 * code. Typed text and taps go in through the view model's input; its outcomes come back as
 * subscriptions that drive the buttons, indicators and toasts, and a successful reply ends in
 * verified(). The opener has to set secretKey, and userId for the reset, before the view loads,
 * because makeViewModel copies them at that moment.
 */
#include "app/Modules/LoginAndRegistration/View/RecoveryOtpViewControllers.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/LoginAndRegistration/DataController/ForgetFolioDataController.h"
#include "app/Modules/LoginAndRegistration/DataController/ForgotDataController.h"
#include "app/Modules/LoginAndRegistration/DataController/UnlockUserDataController.h"
#include "app/Modules/LoginAndRegistration/View/FormBinding.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/LoginAndRegistration/View/ResetPasswordViewController.h"
#include "app/Modules/LoginAndRegistration/ViewModel/RecoveryOtpViewModels.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

RecoveryOtpViewController::RecoveryOtpViewController() = default;
RecoveryOtpViewController::~RecoveryOtpViewController() = default;

void RecoveryOtpViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    enterOtpTextField->textContentType = "oneTimeCode";
    dataBinding();
}

// Runs from viewDidLoad and not from the constructor: makeViewModel is pure virtual and reads the
// outlets, so it needs the complete subclass and a loaded view. The two binding steps dereference
// viewModel and must follow it.
void RecoveryOtpViewController::dataBinding()
{
    viewModel = makeViewModel();
    bindProperties();
    subscribeProperties();
    endEditingOnTap(*this);
}

void RecoveryOtpViewController::bindProperties()
{
    viewModel->validatedOtp.bind(validationResult(enterOtpTextField->warningLabel)).disposed(disposeBag);
}

// The handlers capture a bare `this`, so each subscription goes into disposeBag and ends with the
// screen. The bag is declared after viewModel and is therefore destroyed before it.
void RecoveryOtpViewController::subscribeProperties()
{
    bindBusy(viewModel->submiting, *this, *submitActivityIndicator, disposeBag);
    bindBusy(viewModel->resending, *this, *resendActivityIndicator, disposeBag);
    viewModel->submitEnabled.subscribe([this](bool enabled) { setSubmitButton(*submitButton, enabled); }).disposed(disposeBag);
    viewModel->otherBtnEnabled.subscribe([this](bool enabled) { setSecondaryButton(*resendButton, enabled); }).disposed(disposeBag);
    // A refusal by the server arrives as a normal reply with success false: its message is toasted
    // and the screen stays, so another code can be typed. An error of the stream itself takes the
    // second handler.
    viewModel->submited
        .subscribe(
            [this](StatusReply const& reply) {
                if (reply.success)
                    verified();
                else
                    showToastMessage(reply.message);
            },
            toastError(*this))
        .disposed(disposeBag);
    // The reply's message is toasted whether or not success is set; a resend never leaves the
    // screen.
    viewModel->resent.subscribe([this](StatusReply const& reply) { showToastMessage(reply.message); }, toastError(*this)).disposed(disposeBag);
}

void RecoveryOtpViewController::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

// Dismisses through the navigation controller, so the whole presented stack goes, where backAction
// removes just the top screen.
void RecoveryOtpViewController::closeFlow()
{
    if (auto* navigation = navigationController())
        navigation->dismiss(true);
}

// Return puts the keyboard away and does not submit; the request starts from the Submit button.
bool RecoveryOtpViewController::textFieldShouldReturn(ui::TextField& textField)
{
    textField.resignFirstResponder();
    return true;
}

ResetPasswordOtpViewController::ResetPasswordOtpViewController() = default;
ResetPasswordOtpViewController::~ResetPasswordOtpViewController() = default;

// The one view model of the three that also takes the user ID. The Variables hold copies, with
// empty text for an absent value, so changing secretKey or userId afterwards does not reach the
// requests.
std::unique_ptr<RecoveryOtpViewModel> ResetPasswordOtpViewController::makeViewModel()
{
    return std::make_unique<ResetPasswordOtpViewModel>(
        ResetPasswordOtpViewModel::Input { enterOtpTextField->rx().text(), rx::Variable<std::string>(secretKey.value_or("")),
            rx::Variable<std::string>(userId.value_or("")), submitButton->rx().tap(), resendButton->rx().tap() },
        ResetPasswordOtpViewModel::Dependency { std::make_shared<ForgotDataController>(), Validation::sharedValidationService() });
}

void ResetPasswordOtpViewController::verified()
{
    resetPasswordView();
}

// Without a new screen or a navigation controller nothing is pushed and the OTP screen stays up.
void ResetPasswordOtpViewController::resetPasswordView()
{
    auto reset = instantiate<ResetPasswordViewController>(AppStoryboard::loginAndRegistration);
    auto* navigation = navigationController();
    if (!reset || !navigation)
        return;
    // The reset is sent with the URL key, not the OTP's secret key.
    reset->secretKey = urlKey;
    // Handed on as an optional, so an absent ID stays absent here, although makeViewModel turned
    // it into empty text.
    reset->userId = userId;
    navigation->pushViewController(reset, true);
}

UnlockUserIdOtpViewController::UnlockUserIdOtpViewController() = default;
UnlockUserIdOtpViewController::~UnlockUserIdOtpViewController() = default;

std::unique_ptr<RecoveryOtpViewModel> UnlockUserIdOtpViewController::makeViewModel()
{
    return std::make_unique<UnlockUserIdOtpViewModel>(
        UnlockUserIdOtpViewModel::Input { enterOtpTextField->rx().text(), rx::Variable<std::string>(secretKey.value_or("")),
            submitButton->rx().tap(), resendButton->rx().tap() },
        UnlockUserIdOtpViewModel::Dependency { std::make_shared<UnlockUserDataController>(), Validation::sharedValidationService() });
}

void UnlockUserIdOtpViewController::verified()
{
    showToastMessage("User ID has been unlocked");
    closeFlow();
}

ForgetFolioOtpViewController::ForgetFolioOtpViewController() = default;
ForgetFolioOtpViewController::~ForgetFolioOtpViewController() = default;

std::unique_ptr<RecoveryOtpViewModel> ForgetFolioOtpViewController::makeViewModel()
{
    return std::make_unique<ForgetFolioOtpViewModel>(
        ForgetFolioOtpViewModel::Input { enterOtpTextField->rx().text(), rx::Variable<std::string>(secretKey.value_or("")),
            submitButton->rx().tap(), resendButton->rx().tap() },
        ForgetFolioOtpViewModel::Dependency { std::make_shared<ForgetFolioDataController>(), Validation::sharedValidationService() });
}

// The folio flow closes silently: neither the reply's message nor a fixed text is toasted, unlike
// the unlock.
void ForgetFolioOtpViewController::verified()
{
    closeFlow();
}

}
