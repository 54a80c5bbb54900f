/*
 * Takes an e-mail address and a PAN and ends in an alert instead of a further screen. The view
 * model is fed by the two text streams and Submit's taps; its validation results go to the fields'
 * warning labels and its outcome to either a toast or showSuccessAlert(). Confirming that alert
 * dismisses the flow, as Cancel does.
 */
#include "app/Modules/LoginAndRegistration/View/ForgotUserIdViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/LoginAndRegistration/DataController/ForgotDataController.h"
#include "app/Modules/LoginAndRegistration/View/FormBinding.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ForgotUserIdViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

ForgotUserIdViewController::ForgotUserIdViewController() = default;
ForgotUserIdViewController::~ForgotUserIdViewController() = default;

void ForgotUserIdViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    dataBinding();
}

void ForgotUserIdViewController::dataBinding()
{
    // The model gets live streams, not the texts of this moment, so it follows later typing
    // without further calls from the screen.
    viewModel = std::make_unique<ForgotUserIdViewModel>(
        ForgotUserIdViewModel::Input { emailTextField->rx().text(), panTextField->rx().text(), submitButton->rx().tap() },
        ForgotUserIdViewModel::Dependency { std::make_shared<ForgotDataController>(), Validation::sharedValidationService() });
    // These use the model just created, so the order matters: creation first, then the bindings.
    bindProperties();
    subscribeProperties();
    endEditingOnTap(*this);
}

void ForgotUserIdViewController::bindProperties()
{
    viewModel->validatedEmailId.bind(validationResult(emailTextField->warningLabel)).disposed(disposeBag);
    viewModel->validatedPan.bind(validationResult(panTextField->warningLabel)).disposed(disposeBag);
}

void ForgotUserIdViewController::subscribeProperties()
{
    bindFormButtons(*viewModel, *this, *activityIndicator, *submitButton, *cancelButton, disposeBag);
    // The address shown in the alert is taken from the outcome, not read back from the field,
    // which may have been edited since the request.
    viewModel->submited
        .subscribe(
            [this](ForgotUserIdOutcome const& outcome) {
                if (!outcome.success)
                    showToastMessage(outcome.message);
                else
                    showSuccessAlert(outcome.email);
            },
            toastError(*this))
        .disposed(disposeBag);
}

// `email` may be absent; it is passed on as it is, and getAttributedAlertMsg() builds the text for
// either case.
void ForgotUserIdViewController::showSuccessAlert(std::optional<std::string> const& email)
{
    auto alert = std::make_shared<ui::AlertController>("", "", ui::AlertControllerStyle::Alert);
    // The message is attributed text, which goes in through a key because the constructor is given
    // plain strings.
    alert->setValue(ForgotUserIdViewModel::getAttributedAlertMsg(email), ui::AlertController::attributedMessageKey);
    // A weak reference, because the screen presents the alert and the alert keeps this action: a
    // strong one could make them hold each other alive. If the screen is gone when OK is tapped,
    // lock() gives null and nothing happens.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("OK"), ui::AlertActionStyle::Default, [weak](ui::AlertAction&) {
        if (auto self = weak.lock())
            self->dismiss(true);
    }));
    present(alert, true);
}

void ForgotUserIdViewController::cancelTapped()
{
    // Closes the whole flow: the navigation stack presented over the login screen.
    dismiss(true);
}

bool ForgotUserIdViewController::textFieldShouldReturn(ui::TextField& textField)
{
    // Return gives up the focus and nothing more; the form is not sent.
    textField.resignFirstResponder();
    return true;
}

}
