/*
 * Runs the OTP screen: it wires the controls to a view model, shows the outcome of a submit or
 * resend, and counts down to the next resend. Loading the view makes the bindings and starts the
 * countdown; each resend reply starts it again. Replies come back through subscriptions kept in
 * the dispose bag, while the ticks come from a timer on the main queue, which has to be stopped
 * separately. The code runs on the main thread, as it touches views throughout.
 */
#include "app/Modules/2FA/View/OTPViewController.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Modules/2FA/DataController/TwoFactorDataController.h"
#include "app/Modules/2FA/View/AttributedString.h"
#include "app/Modules/2FA/View/OTPSuccessProtocol.h"
#include "app/Modules/2FA/ViewModel/OTPViewModel.h"
#include "platform/dispatch/Timer.h"
#include "platform/rx/Error.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace plenwick {

OTPSuccessProtocol::~OTPSuccessProtocol() = default;

OTPViewController::OTPViewController() = default;

OTPViewController::~OTPViewController()
{
    // The main queue keeps a repeating timer until it is invalidated.
    stopTimer();
}

void OTPViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Lets the system keyboard offer a code that has just arrived by text message.
    optTextField->textContentType = "oneTimeCode";
    // Reads `userID` and `secretKey` once, so the opener has to set them before the view loads.
    dataBinding();
    view()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer&) {
        view()->endEditing(true);
    }));
    startTimer();
}

void OTPViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    // Set at every appearance, not at loading, so a `message` assigned in between still shows.
    headerLabel->setAttributedText(AttributedString().attribbutedTitle(message));
}

void OTPViewController::viewDidAppear(bool animated)
{
    ui::ViewController::viewDidAppear(animated);
    optTextField->becomeFirstResponder();
}

void OTPViewController::viewWillDisappear(bool animated)
{
    ui::ViewController::viewWillDisappear(animated);
    stopTimer();
}

void OTPViewController::cancelAction()
{
    dismiss(true);
}

void OTPViewController::updateCounter()
{
    // The counter is shown first and lowered afterwards. Starting at 30, the first call shows
    // "30s" and leaves 29; the thirtieth shows "1s" and leaves 0; the next one ends the countdown
    // and offers the resend.
    if (counter < 1) {
        stopTimer();
        resendButton->setHidden(false);
        otpTimerLabel->setHidden(true);
        return;
    }
    otpTimerLabel->setText(store::localizedString("Enable Resend OTP in") + " " + std::to_string(counter) + "s");
    --counter;
    // Repeated at each tick, which also takes the button away again when a resend restarts the
    // countdown.
    resendButton->setHidden(true);
    otpTimerLabel->setHidden(false);
}

bool OTPViewController::textFieldShouldReturn(ui::TextField& textField)
{
    textField.resignFirstResponder();
    return true;
}

void OTPViewController::dataBinding()
{
    // The view model is a local and ends with this function; what lasts are the subscriptions made
    // from its streams. An identifier the opener left unset goes in as empty text.
    OTPViewModel viewModel(
        { optTextField->rx().text(), rx::Variable<std::string>(secretKey.value_or("")),
            rx::Variable<std::string>(userID.value_or("")), submitButton->rx().tap(), resendButton->rx().tap() },
        { std::make_shared<TwoFactorDataController>(), Validation::sharedValidationService() });
    bindProperties(viewModel);
    subscribeProperties(viewModel);
    subscribeResult(viewModel);
}

void OTPViewController::bindProperties(OTPViewModel const& viewModel)
{
    viewModel.validatedOTP.bind(validationResult(optTextField->warningLabel)).disposed(disposeBag);
    viewModel.submitActivity.bind(submitActivityIndicator->rx().isAnimating()).disposed(disposeBag);
    viewModel.resendActivity.bind(resendActivityIndicator->rx().isAnimating()).disposed(disposeBag);
}

void OTPViewController::subscribeProperties(OTPViewModel const& viewModel)
{
    viewModel.submitEnabled.bind(enabledLook(*submitButton, EnabledColors { AppColors::blue, ui::Color::gray() })).disposed(disposeBag);
    viewModel.resendBtnEnabled.bind(enabledLook(*resendButton)).disposed(disposeBag);
    viewModel.otherBtnEnabled.bind(enabledLook({ resendButton, backButton })).disposed(disposeBag);
    // Capturing `this` directly works because the dispose bag is a member: the subscriptions end
    // with the screen. It is the last member declared, so it is destroyed before the outlets the
    // handlers use.
    viewModel.submitActivity
        .subscribe([this](bool busy) {
            submitActivityIndicator->setHidden(!busy);
            // Runs when the work starts and when it ends, so the keyboard is put away at both
            // moments.
            view()->endEditing(true);
        })
        .disposed(disposeBag);
    viewModel.resendActivity
        .subscribe([this](bool busy) {
            resendActivityIndicator->setHidden(!busy);
            view()->endEditing(true);
        })
        .disposed(disposeBag);
}

void OTPViewController::subscribeResult(OTPViewModel const& viewModel)
{
    auto showError = [this](std::exception_ptr error) { showToastMessage(rx::localizedDescription(error)); };
    viewModel.otpSucceeded
        .subscribe(
            [this](TwoFactorReply const& reply) {
                auto const& [success, replyMessage, _] = reply;
                // A refused OTP leaves the screen and its countdown as they are, so the investor
                // can type another.
                if (!success) {
                    showToastMessage(replyMessage);
                    return;
                }
                // The opener continues only once this screen is gone.
                dismiss(false, [delegate = delegate] {
                    // The closure holds its own copy of the weak pointer and does not touch the
                    // screen, which may be gone by now. An opener that no longer exists is simply
                    // not called.
                    if (auto opener = delegate.lock())
                        opener->otpVerificatiedSuccessfully();
                });
            },
            showError)
        .disposed(disposeBag);
    viewModel.resendSucceeded
        .subscribe(
            [this](TwoFactorReply const& reply) {
                showToastMessage(reply.message);
                // A failed resend restarts the countdown too, so the next offer comes 30 s later.
                startTimer();
            },
            showError)
        .disposed(disposeBag);
}

void OTPViewController::startTimer()
{
    // Without this a resend could leave two timers running, and the counter would drop by two each
    // second.
    stopTimer();
    counter = 30;
    // Weak, because the main queue keeps the timer and the timer keeps this closure: a strong
    // reference would hold the screen alive while the countdown runs.
    auto weak = weakSelfAs<OTPViewController>();
    timer = dispatch::Timer::scheduledTimer(1.0, /*repeats=*/true, [weak](dispatch::Timer&) {
        if (auto self = weak.lock())
            self->updateCounter();
    });
    // Makes the first tick at once, so that "30s" appears immediately and not a second later.
    timer->fire();
}

void OTPViewController::stopTimer()
{
    // May be called with no timer or with one already stopped, as happens when the screen
    // disappears and is then destroyed. updateCounter() also calls it from within the timer's own
    // tick.
    if (timer && timer->isValid())
        timer->invalidate();
    timer.reset();
}

}
