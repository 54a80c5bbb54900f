/*
 * Collects a PAN and a date of birth, has the view model run the KYC check on them, and turns the
 * outcome into either the success view or an alert that leaves registration. viewDidLoad builds
 * the view model from the fields and the button's taps, and the subscriptions made there drive the
 * view from then on. A verified reply is stored with the PAN and date it was given for, and Create
 * Account reads those stored values, not the fields. The check and the user ID request both report
 * their progress to the container through the weak delegate.
 */
#include "app/Modules/LoginAndRegistration/View/KYCStatusViewController.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/FormAction.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/LoginAndRegistration/DataController/RegistrationDataController.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/LoginAndRegistration/View/RegistrationTerms.h"
#include "app/Modules/LoginAndRegistration/ViewModel/KYCStatusViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

KYCStatusViewControllerDelegate::~KYCStatusViewControllerDelegate() = default;

KYCStatusViewController::KYCStatusViewController() = default;
KYCStatusViewController::~KYCStatusViewController() = default;

void KYCStatusViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    showActivity(*createAccountActivityIndicator, false);
    dataBinding();
}

void KYCStatusViewController::dataBinding()
{
    // The PAN goes in as a live text stream, but the date goes in as a variable holding the
    // field's text of this moment. Later dates are handed over by dobDidEndEditing.
    viewModel = std::make_unique<KYCStatusViewModel>(
        KYCStatusViewModel::Input { panTextField->rx().text(), rx::Variable<std::string>(dobTextField->text()),
            formActionTaps(*verifyKYCButton, *view()) },
        KYCStatusViewModel::Dependency { std::make_shared<RegistrationDataController>(), Validation::sharedValidationService() });
    // Both calls return at once without a view model, so they have to come after it is made, or
    // the screen would stay unbound.
    bindProperties();
    subscribeProperties();
    endEditingOnTap(*this);
}

void KYCStatusViewController::bindProperties()
{
    if (!viewModel)
        return;
    viewModel->validatedPAN.bind(validationResult(panTextField->warningLabel)).disposed(disposeBag);
    viewModel->validatedDateOfBirth.bind(validationResult(dobTextField->warningLabel)).disposed(disposeBag);
}

void KYCStatusViewController::subscribeProperties()
{
    if (!viewModel)
        return;
    viewModel->verifingKYC
        .subscribe([this](bool busy) {
            showActivity(*activityIndicator, busy);
            // Runs when a check starts and again when it ends, so a field still being edited gives
            // up the keyboard both times.
            view()->endEditing(true);
            if (auto container = delegate.lock())
                container->verifyKYCInProgress(busy);
        })
        .disposed(disposeBag);
    viewModel->verifyEnabled
        .subscribe([this](bool enabled) { setSubmitButton(*verifyKYCButton, enabled, ui::Color::lightGray()); })
        .disposed(disposeBag);
    viewModel->otherBtnEnabled.subscribe([this](bool enabled) { setSecondaryButton(*calenderButton, enabled); }).disposed(disposeBag);
    viewModel->verifiedKYC
        .subscribe(
            [this](KYCOutcome const& outcome) {
                // A refusal arrives as an ordinary value, so the subscription outlives it and
                // Verify can be tried again. Errors of the stream itself go to toastError below.
                if (!outcome.reply.success) {
                    showToastMessage(outcome.reply.message);
                    return;
                }
                kycResponse(outcome);
            },
            toastError(*this))
        .disposed(disposeBag);
    viewModel->isTermsAccepted.asObservable()
        .subscribe([this](bool accepted) { termsButton->setSelected(accepted); })
        .disposed(disposeBag);
}

// Builds a new picker each time editing starts. An empty field starts at the present day, which is
// also the latest date offered; a field holding "05-Mar-1990" opens the picker on that day. Text
// that does not parse leaves the picker at its own default date.
void KYCStatusViewController::dobDidBeginEditing()
{
    auto picker = std::make_shared<ui::DatePicker>();
    picker->name = "dobDatePicker";
    picker->datePickerMode = ui::DatePickerMode::Date;
    DateFormatter formatter("dd-MMM-yyyy");
    if (dobTextField->text().empty()) {
        auto now = dispatch::MainQueue::main().clock().now();
        picker->setMaximumDate(now);
        picker->setDate(now);
        // The ValueChanged handler is not attached yet, so setting the picker's date writes
        // nothing to the field; the text has to be set here to match what the picker shows.
        dobTextField->setText(formatter.stringFrom(now));
    } else if (auto date = formatter.dateFrom(dobTextField->text())) {
        picker->setDate(*date, /*animated=*/false);
    }
    // The handler is stored in the picker, so capturing the shared pointer would make the picker
    // own itself and never be freed. The raw pointer is taken before the move below empties the
    // shared one.
    ui::DatePicker* raw = picker.get();
    // The picker belongs to the field, which belongs to our view.
    picker->addTarget(ui::ControlEvent::ValueChanged, [this, raw] { handleDatePicker(*raw); });
    dobTextField->inputView = std::move(picker);
}

void KYCStatusViewController::handleDatePicker(ui::DatePicker& sender)
{
    // dobDidBeginEditing reads this text back as dd-MMM-yyyy, so dateToString has to write that
    // form for the picker to reopen on the chosen date.
    if (viewModel)
        dobTextField->setText(viewModel->dateToString(sender.date()));
}

void KYCStatusViewController::dobDidEndEditing(ui::TextField& sender)
{
    // Turning the picker changes only the field's text; the view model gets the date here, once
    // editing ends. Other fields that report to this method are ignored.
    if (&sender == dobTextField && viewModel)
        viewModel->dob.setValue(dobTextField->text());
}

void KYCStatusViewController::termsButtonTapped()
{
    // The new value is the opposite of what the button shows. The button is not changed here: the
    // subscription to isTermsAccepted sets its selected state, which keeps the two equal.
    if (viewModel)
        viewModel->isTermsAccepted.setValue(!termsButton->isSelected());
}

void KYCStatusViewController::termsLinkClicked()
{
    showRegistrationTerms(*this);
}

void KYCStatusViewController::cancelButtonAction()
{
    leaveRegistration();
}

void KYCStatusViewController::leaveRegistration()
{
    // The container is what this stack shows; popping it ends the registration.
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

// Only a new registration with the verified flag reaches the success view. A new one without the
// flag gets an alert built around its PAN, and any other registration type gets the reply's own
// message, even if the flag is set. A reply without a payload changes nothing on screen.
void KYCStatusViewController::kycResponse(KYCOutcome const& outcome)
{
    if (!outcome.reply.payload)
        return;
    auto const& reply = *outcome.reply.payload;
    if (reply.registrationType == RegistrationType::new_ && reply.kycVerifiedFlag) {
        registrationViewModel = reply;
        // Taken from the outcome and not from the fields, so the kept reply stays paired with the
        // PAN and date it belongs to, whatever the fields hold by now.
        verifiedPan_ = outcome.pan;
        verifiedDob_ = outcome.dob;
        successView->setHidden(false);
        // With Verify hidden and both fields locked, the data on screen can no longer drift from
        // the values just stored for Create Account.
        verifyKYCButton->setHidden(true);
        cancelButton->setHidden(true);
        panTextField->setEnabled(false);
        dobTextField->setEnabled(false);
        return;
    }
    auto alert = std::make_shared<ui::AlertController>("", "", ui::AlertControllerStyle::Alert);
    if (reply.registrationType == RegistrationType::new_)
        alert->setValue(viewModel->getAttributtedNotVerifiedText(outcome.pan), ui::AlertController::attributedMessageKey);
    else
        alert->setMessage(reply.message);
    // The alert keeps this closure, so it holds the screen weakly: it does not prolong the
    // screen's life, and OK does nothing if the screen has gone.
    auto weak = weakSelfAs<KYCStatusViewController>();
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("OK"), ui::AlertActionStyle::Default, [weak](ui::AlertAction&) {
        if (auto self = weak.lock())
            self->leaveRegistration();
    }));
    present(alert, true);
}

void KYCStatusViewController::createAccountTapped()
{
    generateUserId();
}

void KYCStatusViewController::generateUserId()
{
    // registrationViewModel is filled only by a verified outcome, so no user ID can be requested
    // before the check has succeeded.
    if (!registrationViewModel || !viewModel)
        return;
    // Entered before subscribing: a reply delivered during the subscribe call would otherwise
    // leave the progress state first and then have it switched on for good.
    manageView(true);
    viewModel
        ->generateUserId(std::make_shared<RegistrationDataController>(), verifiedDob_, registrationViewModel->emailId,
            verifiedPan_, registrationViewModel->panHolderName)
        .subscribe(
            [this](Reply<std::string> const& outcome) {
                // Runs before the outcome is looked at, so a refusal also gives the button back.
                // Completion calls it again after a value, which only sets the same state once
                // more.
                manageView(false);
                if (!outcome.success) {
                    // Without a word the refusal would look like a hang.
                    bool blank = outcome.message.find_first_not_of(" \t\r\n") == std::string::npos;
                    // An empty message, or one such as " \n", has no character outside the blank
                    // set, so the generic text is shown; a message with a single visible character
                    // is shown as it came.
                    showToastMessage(blank ? store::localizedString(genericFailureMessage) : outcome.message);
                    return;
                }
                if (auto container = delegate.lock())
                    container->updateRegistrationView(RegistrationStepState::createAccountStep, registrationViewModel,
                        outcome.payload, verifiedPan_);
            },
            [this](std::exception_ptr) { manageView(false); }, [this] { manageView(false); })
        .disposed(disposeBag);
}

// Shares verifyKYCInProgress with the KYC check, so the container is told of both requests in the
// same way. Each call with true needs a later call with false, or Create Account stays disabled at
// half opacity.
void KYCStatusViewController::manageView(bool status)
{
    showActivity(*createAccountActivityIndicator, status);
    createAccountButton->setEnabled(!status);
    createAccountButton->setAlpha(status ? 0.5 : 1.0);
    // Set on the button itself, as the step always did; its own colour would come back at layout.
    createAccountButton->bgColor = status ? ui::Color::gray() : AppColors::blue;
    createAccountButton->setNeedsLayout();
    if (auto container = delegate.lock())
        container->verifyKYCInProgress(status);
}

bool KYCStatusViewController::textFieldShouldReturn(ui::TextField& textField)
{
    textField.resignFirstResponder();
    return true;
}

bool KYCStatusViewController::shouldChangeCharactersIn(ui::TextField& textField, ui::Range, std::string const&)
{
    // The date comes from the picker only.
    return &textField != dobTextField;
}

}
